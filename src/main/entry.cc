#include "main/entry.h"

namespace lumbra {

int program_entry(int, char**) { return kExitSuccess; }

}  // namespace lumbra
