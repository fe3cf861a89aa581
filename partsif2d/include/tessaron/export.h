// Export marker of libtessaron: only entry points and host exports carry it.
#pragma once

#define TESSARON_API __attribute__((visibility("default")))
