// The temporary files that an AtomicFile fills beside its target, ".<name>.~<pid>.XXXXXX.part":
// the target's name, shortened where the whole would not fit in a folder entry, the writer's
// process id and six letters of mkstemps. The writer holds a lock on its file while it writes.
// A writer killed in the middle leaves its file behind; a later write to the same folder removes
// such leftovers once their writer is gone. Internal to the platform library.
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace meru::fs::parts {

inline constexpr std::string_view kSuffix = ".part";
// How long a leftover stays untouched after its last change, whatever else is known of it.
inline constexpr int kLeftoverAgeSeconds = 5 * 60;

// The part of the temporary name before mkstemps' six letters, for a target name in a folder
// whose entries hold at most nameMax bytes.
std::string prefixFor(std::string_view targetName, long pid, long nameMax);

// The writer's process id that a folder entry's name carries when it is such a temporary file.
std::optional<long> writerOf(std::string_view entryName);

// Removes the leftovers in dir, once per process for each folder: entries named as temporary
// files, regular files of this user, unchanged for kLeftoverAgeSeconds, whose writer process is
// gone and whose lock nobody holds. Anything else, a user's file above all, stays.
void removeLeftovers(const std::filesystem::path& dir);

}  // namespace meru::fs::parts
