#include <platform/PictureRead.h>

#include <platform/IconDirectory.h>

#include <QByteArrayView>
#include <QString>

#include <atomic>
#include <cstring>
#include <mutex>

namespace platform {

namespace {

// The JPEG reader says what it finds only as warnings in its logging
// category; a handler of our own, put in front of whatever handles messages
// already, notes them for the thread that is reading.
thread_local bool *tDamageSeen = nullptr;
std::atomic<QtMessageHandler> gPreviousHandler{nullptr};

bool isJpegDecoderMessage(const QMessageLogContext &context)
{
    return context.category && std::strcmp(context.category, "qt.gui.imageio.jpeg") == 0;
}

// Data cut short, missing or not decodable; not the harmless notes
// (extraneous bytes before a marker) that many cameras' files raise.
bool meansDamage(const QString &message)
{
    if (message.contains(QLatin1String("extraneous bytes"), Qt::CaseInsensitive))
        return false;
    return message.contains(QLatin1String("Corrupt JPEG data"), Qt::CaseInsensitive) ||
           message.contains(QLatin1String("Premature end of JPEG file"), Qt::CaseInsensitive);
}

void noteDecoderMessages(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (tDamageSeen && isJpegDecoderMessage(context)) {
        // The reader's own words would only repeat what the caller reports.
        if (meansDamage(message))
            *tDamageSeen = true;
        return;
    }
    if (const QtMessageHandler previous = gPreviousHandler.load())
        previous(type, context, message);
}

void watchDecoderMessages()
{
    static std::once_flag installed;
    std::call_once(installed, [] {
        // The handler before ours is known before ours runs: meanwhile Qt's
        // default one shows what comes.
        gPreviousHandler = qInstallMessageHandler(nullptr);
        qInstallMessageHandler(noteDecoderMessages);
    });
}

class DamageWatch {
public:
    explicit DamageWatch(bool &damaged) : outer_(tDamageSeen)
    {
        damaged = false;
        tDamageSeen = &damaged;
    }
    ~DamageWatch() { tDamageSeen = outer_; }
    DamageWatch(const DamageWatch &) = delete;
    DamageWatch &operator=(const DamageWatch &) = delete;

private:
    bool *outer_;
};

} // namespace

QImage readPicture(QImageReader &reader, bool &damaged)
{
    watchDecoderMessages();
    // A camera stores the picture as its sensor saw it and the way it was
    // held in a tag; viewers turn it, and so does every part of the program.
    reader.setAutoTransform(true);
    QImage image;
    {
        const DamageWatch watch(damaged);
        image = reader.format() == "ico" ? readLargestIcon(reader) : reader.read();
    }
    return damaged ? QImage() : image;
}

QSize OrientedSize(QImageReader &reader)
{
    QSize size = reader.size();
    if (reader.transformation().testFlag(QImageIOHandler::TransformationRotate90))
        size.transpose();
    return size;
}

} // namespace platform
