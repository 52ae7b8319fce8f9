// RenderDevice: image sizes shared by every device, read from file headers.
#include "platform/device/RenderDevice.h"

#include "platform/base/Log.h"
#include "platform/device/ImageHeader.h"

namespace qb {

PixelSize RenderDevice::imageSize(const std::string& path) {
    if (auto known = imageSizes_.find(path); known != imageSizes_.end()) return known->second;
    const auto size = ImageHeader::read(path);
    if (!size) log_.write("Image size unknown: " + path);
    return imageSizes_.emplace(path, size.value_or(PixelSize{})).first->second;
}

}  // namespace qb
