// Entity store: the entities of one part session, the current attributes, the group and set
// stacks, the two placement slots and the session scale. Static state of the library, reset by
// TsKrnlReset at the start of every session. Results are 0 for success unless said otherwise;
// -10 means that memory could not be obtained.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "tessaron/internal/types.h"

// Memory with reporting: a failed allocation reports error 101 under `name` with the size.
void* TsKrnlMalloc(size_t size, const char* name);
// Resizes `block`; a negative size frees it (result null). A null block gives none, unreported.
void* TsKrnlRealloc(void* block, long long size, const char* name);
void TsKrnlFree(void* block);
// Test hook: the n-th allocation from now (1 = the next) fails; 0 switches it off.
void TsKrnlFailAllocation(int n);

int TsKrnlAddEnt(int32_t* id, const TsEntry* entry, int32_t dataLen, const void* data);
int TsKrnlReadEnt(int32_t id, TsEntry* entry, int32_t bufSize, void* data);
int TsKrnlUpdateEnt(int32_t id, const TsEntry* entry, int32_t dataLen, const void* data);
// Kind of a live entity whose flag word holds every bit of `mask` (32: any); else error 39, 0.
int TsKrnlGetEtyp(uint32_t mask, int32_t id);
int TsKrnlGetEntMark(int32_t id);
int TsKrnlReadRecordSize(int32_t id);
int TsKrnlEntCount();
// First entity after `after` whose flag word holds `mask`; 0 when none.
int TsKrnlFindEnt(int32_t after, uint32_t mask, TsEntry* entry);
int TsKrnlFindEntKind(int32_t after, uint32_t mask, int32_t* kind);
int TsKrnlFindEntGroup(int32_t after, uint32_t mask, int32_t* group);
// Next drawn entity in output order; 0 at the end.
int TsKrnlNextOutput(TsEntry* entry);

int TsKrnlGroup(int mode, int32_t* id);
int TsKrnlGroupIsOpen(int32_t id);
int TsKrnlSet(int mode, const char* name);
int TsKrnlCheckSet();
// The names of the sets the session opened, in order (closed ones included).
const std::vector<std::string>& TsKrnlOpenedSets();

int TsKrnlGetCurAttr(TsAttr* block);
int TsKrnlSetCurAttr(const TsAttr* block);
int TsKrnlGetScale(double* out);
int TsKrnlSetScale(double value);
// Copies the record of slot 0 or 1: 0 copied, 2 the slot is inactive (nothing copied), 1 bad slot.
int TsKrnlGetPlacement(int slot, TsPlacement* record);
// Stores a record; the identity makes the slot inactive.
int TsKrnlSetPlacement(int slot, const TsPlacement* record);
int TsKrnlDissolveFlag(int mode, int* value);
int TsKrnlHideFlag(int mode, int* value);

// Session reset (first step of a part session).
int TsKrnlReset();

// Capacity of the entity table (for tests).
int TsKrnlEntCapacity();
// Pool position of an entity's data: block index in the chain, or -1 for none (for tests).
int TsKrnlDataBlock(int32_t id);
