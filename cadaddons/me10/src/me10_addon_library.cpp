/*
 * Opens the add-on library, looks up its two entries and runs them, returning null with an error
 * text when either is absent.
 */
#include "meru/me10/me10_addon_library.h"

namespace meru::me10 {

std::unique_ptr<Me10AddOnLibrary> Me10AddOnLibrary::Load(const std::filesystem::path& file, Me10Host& host,
                                                         const AddOnEnvironment& environment, std::string* error) {
    auto library = dynlib::Library::open(file, error);
    if (!library) return nullptr;
    auto install = library->function<InstallHostEntry>(kInstallHostEntry);
    auto init = library->function<void (*)()>(kInitEntry);
    if (!install || !init) {
        if (error)
            *error = file.string() + " is not an ME10 add-on: it lacks " + (install ? kInitEntry : kInstallHostEntry);
        return nullptr;
    }
    // The host goes in first, because init registers the commands through it.
    install(&host, &environment);
    init();
    return std::unique_ptr<Me10AddOnLibrary>(new Me10AddOnLibrary(std::move(library)));
}

}  // namespace meru::me10
