/*
 * Builds a codec context over a fresh application state, link data, prompt double and text codec,
 * then gives tests byte-level reads and writes of the memory image and ready-made channel records.
 * Members are set up in declaration order, so ctx_ is built last from references to already
 * constructed objects.
 */
#include "support/image_fixture.h"

#include "config/band_limits.h"
#include "config/feature_switches.h"
#include "config/hyper_channels.h"

namespace testing_support {

ImageFixture::ImageFixture(platform::CodePage page)
    : state_(std::make_unique<config::AppState>()),
      comm_(std::make_unique<radiolink::CommData>()),
      text_(page),
      ctx_{*state_, *comm_, prompts, text_} {
    config::SetRangeDescriptions(state_->Ranges, 0);
    config::InitHyperRanges(state_->Hyper);
    config::InitViewFlags(state_->Views);
    comm_->RadioVersion = QStringLiteral("V200");
}

void ImageFixture::addChannel(const config::ChannelRecord& record) {
    // ChannelCount names the next free slot: with a count of 0 the record goes to index 0 and the
    // count becomes 1.
    state_->ChannelTable[static_cast<std::size_t>(state_->CurConfig.ChannelCount++)] = record;
}

QByteArray ImageFixture::bytesAt(int address, int count) const {
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes.append(static_cast<char>(comm_->Image.at(address + i)));
    return bytes;
}

void ImageFixture::putBytes(int address, const QByteArray& bytes) {
    for (qsizetype i = 0; i < bytes.size(); ++i)
        comm_->Image.set(address + static_cast<int>(i), static_cast<uint8_t>(bytes[i]));
}

QByteArray Hex(const char* spaced) {
    // Spaces are removed before parsing, so "04 30" gives the two bytes 0x04 and 0x30.
    return QByteArray::fromHex(QByteArray(spaced).replace(' ', ""));
}

config::ChannelRecord DefaultChannel(int number, const char* rxFreq) {
    config::ChannelRecord r;
    r.Number = static_cast<int16_t>(number);
    r.InUse = 1;
    r.ScanAdd = 1;
    r.RxFreq.assign(rxFreq);
    r.TxOffset.assign("000000000");
    r.Name.assign("");
    r.TxCtcss = 20;
    r.RxCtcss = 20;
    r.CustomCtcss = 1511;
    return r;
}

}  // namespace testing_support
