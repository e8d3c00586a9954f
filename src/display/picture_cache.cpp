#include "display/picture_cache.h"

#include <cstdint>
#include <cstring>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace trelvane {

namespace {

// "Trelvane picture", format 1.
constexpr char kMagic[8] = {'T', 'R', 'V', 'P', 'I', 'C', '\1', '\n'};
constexpr qint64 kBytesPerPixel = 4;

// The fixed part of a header: magic, key length, width, height, checksum.
struct Header {
    char magic[8];
    std::uint32_t keySize;
    std::uint32_t width;
    std::uint32_t height;
    std::uint32_t reserved;
    std::uint64_t checksum;
};
static_assert(sizeof(Header) == 32);

qint64 pixelBytes(QSize size) {
    return qint64(size.width()) * size.height() * kBytesPerPixel;
}

qint64 fileSize(const QByteArray& key, QSize size) {
    return qint64(sizeof(Header)) + key.size() + pixelBytes(size);
}

// A quick 64-bit mix of every byte, eight at a time: it only has to notice a
// file that was damaged, not resist one made to fool it.
std::uint64_t checksum(const char* data, qint64 size, std::uint64_t h = 0x9e3779b97f4a7c15ULL) {
    qint64 at = 0;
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

std::uint64_t checksum(const QByteArray& key, const uchar* pixels, qint64 size) {
    return checksum(reinterpret_cast<const char*>(pixels), size,
                    checksum(key.constData(), key.size()));
}

// Whether the header read from a file names this key and size.
bool matches(const QByteArray& data, const QByteArray& key, QSize size) {
    if (data.size() < qint64(sizeof(Header)) + key.size()) {
        return false;
    }
    Header header;
    std::memcpy(&header, data.constData(), sizeof header);
    return std::memcmp(header.magic, kMagic, sizeof kMagic) == 0 &&
           header.keySize == std::uint32_t(key.size()) &&
           header.width == std::uint32_t(size.width()) &&
           header.height == std::uint32_t(size.height()) &&
           std::memcmp(data.constData() + sizeof header, key.constData(),
                       static_cast<size_t>(key.size())) == 0;
}

bool usableDirectory(const QString& directory) {
    return !directory.isEmpty() && QDir().mkpath(directory) && QFileInfo(directory).isDir() &&
           QFileInfo(directory).isWritable();
}

} // namespace

QString PictureCache::userDirectory() {
    const QString base = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    return base.isEmpty() ? QString() : base + QStringLiteral("/pictures");
}

std::shared_ptr<const PictureCache> PictureCache::forUser() {
    static const auto cache = std::make_shared<const PictureCache>(userDirectory());
    return cache;
}

QString PictureCache::programStamp() {
    static const QString stamp = [] {
        QString text = QStringLiteral(TRELVANE_VERSION);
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
    if (!file.open(QIODevice::ReadOnly) || file.size() != fileSize(key, size)) {
        return {};
    }
    const QByteArray data = file.readAll();
    if (data.size() != fileSize(key, size) || !matches(data, key, size)) {
        return {};
    }
    Header header;
    std::memcpy(&header, data.constData(), sizeof header);
    const auto* pixels =
        reinterpret_cast<const uchar*>(data.constData()) + sizeof header + key.size();
    if (header.checksum != checksum(key, pixels, pixelBytes(size))) {
        return {};
    }
    QImage picture(size, QImage::Format_RGB32);
    const qint64 rowBytes = size.width() * kBytesPerPixel;
    for (int y = 0; y < size.height(); ++y) {
        std::memcpy(picture.scanLine(y), pixels + y * rowBytes, static_cast<size_t>(rowBytes));
    }
    picture.setDevicePixelRatio(ratio);
    return picture;
}

bool PictureCache::holds(const QString& name, const QByteArray& key, QSize size) const {
    if (!enabled()) {
        return false;
    }
    QFile file(path(name));
    return file.open(QIODevice::ReadOnly) && file.size() == fileSize(key, size) &&
           matches(file.read(qint64(sizeof(Header)) + key.size()), key, size);
}

bool PictureCache::write(const QString& name, const QByteArray& key, const QImage& picture) const {
    if (!enabled()) {
        return false;
    }
    const QImage pixels = picture.convertToFormat(QImage::Format_RGB32);
    const QSize size = pixels.size();
    QByteArray body(pixelBytes(size), Qt::Uninitialized);
    const qint64 rowBytes = size.width() * kBytesPerPixel;
    for (int y = 0; y < size.height(); ++y) {
        std::memcpy(body.data() + y * rowBytes, pixels.constScanLine(y),
                    static_cast<size_t>(rowBytes));
    }
    Header header{};
    std::memcpy(header.magic, kMagic, sizeof kMagic);
    header.keySize = std::uint32_t(key.size());
    header.width = std::uint32_t(size.width());
    header.height = std::uint32_t(size.height());
    header.checksum = checksum(key, reinterpret_cast<const uchar*>(body.constData()), body.size());

    QSaveFile file(path(name));
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    file.write(reinterpret_cast<const char*>(&header), sizeof header);
    file.write(key);
    file.write(body);
    return file.commit();
}

bool PictureCache::hasNote(const QString& name, const QByteArray& key) const {
    return holds(name, key, QSize(0, 0));
}

bool PictureCache::writeNote(const QString& name, const QByteArray& key) const {
    return write(name, key, QImage());
}

} // namespace trelvane
