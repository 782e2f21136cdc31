// The animated pointer DATA/self.ani (and plain cursor and icon files).
#include "platform/Cursors.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    if (const auto frame = Cursors::readAniFirstFrame(bytes))
        (void)frame->image.pixel(0, 0);
    return 0;
}
