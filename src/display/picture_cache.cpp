// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "display/picture_cache.h"

#include <cstdint>
#include <cstring>
#include <optional>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace trelvane {

namespace {

// "Trelvane picture", format 2, then how the pixels are packed.
constexpr char kMagic[7] = {'T', 'R', 'V', 'P', 'I', 'C', '\2'};
constexpr char kRaw = 'r';
constexpr char kCompressed = 'z';
// Both QImages here are RGB32, which takes four bytes a pixel.
constexpr qint64 kBytesPerPixel = 4;
// The quickest compression: card pictures are mostly paper and shrink tenfold
// even so, and reading them back stays cheap.
constexpr int kCompression = 1;

// The fixed part of a header: magic, key length, size in pixels, length of
// the compressed pixels, checksum of key and compressed pixels.
struct Header {
    char magic[7];
    char packing;
    std::uint32_t keySize;
    std::uint32_t width;
    std::uint32_t height;
    std::uint32_t bodySize;
    std::uint64_t checksum;
};
// The struct goes to disk byte for byte, so it must hold no padding: 7 + 1 + 4 * 4 + 8 = 32. A
// field added or reordered changes the file format.
static_assert(sizeof(Header) == 32);

qint64 pixelBytes(QSize size) {
    // Widening the first factor makes the whole product 64-bit. A 107 x 144 picture takes 107 *
    // 144 * 4 = 61632 bytes, and a 0 x 0 one takes none.
    return qint64(size.width()) * size.height() * kBytesPerPixel;
}

// A quick 64-bit mix of every byte, eight at a time: it only has to notice a
// file that was damaged, not resist one made to fool it.
std::uint64_t checksum(const char* data, qint64 size, std::uint64_t h = 0x9e3779b97f4a7c15ULL) {
    qint64 at = 0;
    // Twenty bytes, for example, are mixed as two words here and four single bytes below. The copy
    // through memcpy lets a word start at any address, as the body does after a key of any length.
    for (; at + 8 <= size; at += 8) {
        std::uint64_t word;
        std::memcpy(&word, data + at, 8);
        h = (h ^ word) * 0xff51afd7ed558ccdULL;
        h ^= h >> 29;
    }
    for (; at < size; ++at) {
        h = (h ^ static_cast<unsigned char>(data[at])) * 0xc4ceb9fe1a85ec53ULL;
    }
    return h ^ (h >> 32);
}

std::uint64_t checksum(const QByteArray& key, const char* body, qint64 size) {
    // The key's checksum seeds the body's, so one number covers both, and the order of the two
    // matters to reader and writer alike.
    return checksum(body, size, checksum(key.constData(), key.size()));
}

// The header of a file that begins with `data`, when it names this key and
// size and the file is as long as it says; nothing otherwise.
std::optional<Header> matchingHeader(const QByteArray& data, qint64 fileSize, const QByteArray& key,
                                     QSize size) {
    const qint64 headerSize = qint64(sizeof(Header)) + key.size();
    // `data` need hold only the header and the key, which keeps both copies below within bounds.
    // The file's length comes separately, so that a caller can check it without reading the
    // pixels.
    if (data.size() < headerSize) {
        return std::nullopt;
    }
    Header header;
    std::memcpy(&header, data.constData(), sizeof header);
    // The key's length is compared before its bytes. With a 20-byte key, a raw 107 x 144 picture
    // must make a file of exactly 32 + 20 + 61632 = 61684 bytes, so a file cut short is turned
    // down here.
    const bool ours = std::memcmp(header.magic, kMagic, sizeof kMagic) == 0 &&
                      (header.packing == kRaw || header.packing == kCompressed) &&
                      header.keySize == std::uint32_t(key.size()) &&
                      header.width == std::uint32_t(size.width()) &&
                      header.height == std::uint32_t(size.height()) &&
                      fileSize == headerSize + header.bodySize &&
                      std::memcmp(data.constData() + sizeof header, key.constData(),
                                  static_cast<size_t>(key.size())) == 0;
    return ours ? std::optional(header) : std::nullopt;
}

bool usableDirectory(const QString& directory) {
    // mkpath also succeeds when the directory is there already.
    return !directory.isEmpty() && QDir().mkpath(directory) && QFileInfo(directory).isDir() &&
           QFileInfo(directory).isWritable();
}

} // namespace

QString PictureCache::userDirectory() {
    const QString base = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    // An empty base stays empty, so that the result never becomes "/pictures" at the root of the
    // disk.
    return base.isEmpty() ? QString() : base + QStringLiteral("/pictures");
}

std::shared_ptr<const PictureCache> PictureCache::forUser() {
    // Made on the first call and shared from then on, so the directory is looked up and checked
    // just once.
    static const auto cache = std::make_shared<const PictureCache>(userDirectory());
    return cache;
}

QString PictureCache::programStamp() {
    static const QString stamp = [] {
        QString text = QStringLiteral(TRELVANE_VERSION);
        // The size and modification time tell apart two builds of the same version. The text is
        // settled by the first call: without an application object at that moment, it stays the
        // bare version for good.
        if (QCoreApplication::instance()) {
            const QFileInfo program(QCoreApplication::applicationFilePath());
            text += QStringLiteral(" %1 %2")
                        .arg(program.size())
                        .arg(program.lastModified().toMSecsSinceEpoch());
        }
        return text;
    }();
    return stamp;
}

PictureCache::PictureCache(const QString& directory)
    : directory_(usableDirectory(directory) ? directory : QString()) {}

QString PictureCache::path(const QString& name) const {
    return directory_ + QLatin1Char('/') + name;
}

QImage PictureCache::read(const QString& name, const QByteArray& key, QSize size,
                          qreal ratio) const {
    if (!enabled()) {
        return {};
    }
    QFile file(path(name));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QByteArray data = file.readAll();
    const std::optional<Header> header = matchingHeader(data, data.size(), key, size);
    const char* body = data.constData() + sizeof(Header) + key.size();
    // The header is tested first: only a match proves that the body lies wholly within `data`.
    if (!header || header->checksum != checksum(key, body, header->bodySize)) {
        return {};
    }
    // Raw pixels are not copied but borrowed from `data`, which must outlive them. A failed
    // qUncompress gives an empty array, which the size check below turns away.
    const QByteArray pixels =
        header->packing == kRaw
            ? QByteArray::fromRawData(body, qsizetype(header->bodySize))
            : qUncompress(reinterpret_cast<const uchar*>(body), qsizetype(header->bodySize));
    if (pixels.size() != pixelBytes(size)) {
        return {};
    }
    QImage picture(size, QImage::Format_RGB32);
    const qint64 rowBytes = size.width() * kBytesPerPixel;
    // The file holds its rows without gaps, so each is copied to wherever the image places that
    // row.
    for (int y = 0; y < size.height(); ++y) {
        std::memcpy(picture.scanLine(y), pixels.constData() + y * rowBytes,
                    static_cast<size_t>(rowBytes));
    }
    // The file does not record the ratio; it is taken from the caller.
    picture.setDevicePixelRatio(ratio);
    return picture;
}

bool PictureCache::holds(const QString& name, const QByteArray& key, QSize size) const {
    if (!enabled()) {
        return false;
    }
    QFile file(path(name));
    // Only the header and key are read, which keeps the question cheap however large the picture.
    // The checksum is not computed, so read() can still refuse a file that is held.
    return file.open(QIODevice::ReadOnly) &&
           matchingHeader(file.read(qint64(sizeof(Header)) + key.size()), file.size(), key, size)
               .has_value();
}

bool PictureCache::write(const QString& name, const QByteArray& key, const QImage& picture,
                         Packing packing) const {
    if (!enabled()) {
        return false;
    }
    // A null picture stays null and has size 0 x 0: the loop below does nothing, and the file gets
    // a header and key all the same.
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    const QSize size = image.size();
    QByteArray pixels(pixelBytes(size), Qt::Uninitialized);
    const qint64 rowBytes = size.width() * kBytesPerPixel;
    for (int y = 0; y < size.height(); ++y) {
        std::memcpy(pixels.data() + y * rowBytes, image.constScanLine(y),
                    static_cast<size_t>(rowBytes));
    }
    const bool compressed = packing == Packing::Compressed;
    const QByteArray body = compressed ? qCompress(pixels, kCompression) : pixels;
    Header header{};
    std::memcpy(header.magic, kMagic, sizeof kMagic);
    header.packing = compressed ? kCompressed : kRaw;
    header.keySize = std::uint32_t(key.size());
    header.width = std::uint32_t(size.width());
    header.height = std::uint32_t(size.height());
    header.bodySize = std::uint32_t(body.size());
    header.checksum = checksum(key, body.constData(), body.size());

    // QSaveFile writes to a temporary file and puts it in place only on commit, so a reader finds
    // the former file or the whole new one.
    QSaveFile file(path(name));
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    file.write(reinterpret_cast<const char*>(&header), sizeof header);
    file.write(key);
    file.write(body);
    // An error in any of the writes above makes commit return false and leaves the former file as
    // it was, which is why their results are not tested one by one.
    return file.commit();
}

bool PictureCache::hasNote(const QString& name, const QByteArray& key) const {
    // A note is a picture of 0 x 0 pixels: its key is all it says, and a note written under
    // another key does not count.
    return holds(name, key, QSize(0, 0));
}

bool PictureCache::writeNote(const QString& name, const QByteArray& key) const {
    return write(name, key, QImage());
}

} // namespace trelvane
