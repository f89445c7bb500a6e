#pragma once

namespace vantorel {

// How a catalogue file is stored.
enum class CatalogueFormat { SqlCipher, Jet4 };

} // namespace vantorel
