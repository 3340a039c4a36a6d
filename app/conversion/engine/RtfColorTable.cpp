#include "conversion/engine/RtfColorTable.h"

namespace conversion {

RtfColorTable::RtfColorTable() : cubes_(kCubes) {}

RtfColorTable::~RtfColorTable() = default;

std::unique_ptr<std::uint32_t[]> RtfColorTable::newCube()
{
    return std::make_unique<std::uint32_t[]>(kCubeSize); // zeroed: no colour seen
}

} // namespace conversion
