// Groups, sets and databases.
#include "forward.h"
#include "info_bodies.h"
#include "mriso13584w/entrypoints.h"

using isoflat::forward;
using isoflat::forwardVoid;

// The kernel method has another name, CREATE_GROUP. The string stays that of the entry point,
// because it labels the message logged when the call fails.
int32_t CREATE_GRP(void) {
    return forward(0, "CREATE_GRP", [](CMRISO13584& e) { return e.CREATE_GROUP(); });
}

void CLOSE_GRP(void) {
    forwardVoid("CLOSE_GRP", [](CMRISO13584& e) { e.CLOSE_GROUP(); });
}

void REOPEN_GRP(int32_t* group) {
    forwardVoid("REOPEN_GRP", [&](CMRISO13584& e) { e.REOPEN_GRP(*group); });
}

// The list passes on as an address and must hold at least *count entity ids; FIX_ENT below has the
// same rule.
int32_t GATHER_ENT_GRP(int32_t* count, int32_t* entities) {
    return forward(0, "GATHER_ENT_GRP", [&](CMRISO13584& e) { return e.GATHER_ENT_GRP(*count, entities); });
}

// The group comes first, the entity second.
void ADD_ENT_GRP(int32_t* group, int32_t* entity) {
    forwardVoid("ADD_ENT_GRP", [&](CMRISO13584& e) { e.ADD_ENT_GRP(*group, *entity); });
}

void REMOVE_ENT_GRP(int32_t* entity) {
    forwardVoid("REMOVE_ENT_GRP", [&](CMRISO13584& e) { e.REMOVE_ENT_GRP(*entity); });
}

void FIX_ENT(int32_t* count, int32_t* entities) {
    forwardVoid("FIX_ENT", [&](CMRISO13584& e) { e.FIX_ENT(*count, entities); });
}

// The name needs no NUL: OpenSet copies at most nameLen characters and ends the copy itself. That
// copy lives only for the duration of the kernel call.
void OPEN_SET(const char* name, int32_t nameLen) { isoflat::OpenSet(theISOEngine, {name, nameLen}); }

void CLOSE_SET(void) {
    forwardVoid("CLOSE_SET", [](CMRISO13584& e) { e.CLOSE_SET(); });
}

void CLEAR_TDB(void) {
    forwardVoid("CLEAR_TDB", [](CMRISO13584& e) { e.CLEAR_TDB(); });
}
