/*
 * Opens an SPE file for reading or writing and completes a written one when it is closed. The
 * caller puts the frames into the write stream and sets the frame count before closeFile(), which
 * derives the footer offset from it. The destructor also calls closeFile(), but its result is lost
 * there.
 */
#include "SpeFile.h"

#include "PrismDocLog.h"

PRISMDoc::~PRISMDoc()
{
    closeFile();
}

bool PRISMDoc::openForWriting(const std::string& localPath)
{
    if (!writeStream_)
        writeStream_ = std::make_unique<std::ofstream>();
    writeStream_->open(localPath, std::ios::binary | std::ios::out | std::ios::trunc);
    return writeStream_->is_open();
}

bool PRISMDoc::openForReading(const std::string& localPath, uint64_t size)
{
    readHandle_.open(localPath, std::ios::binary | std::ios::in);
    fileSize_ = size;
    return readHandle_.is_open();
}

bool PRISMDoc::closeFile()
{
    qCDebug(lcPrismDoc) << "PRISMDoc::closeFile()";
    if (readHandle_.is_open())
    {
        readHandle_.close();
        return true;
    }
    if (!isWriting())
        return true;

    // These bytes must go out before write(), which moves the stream to offset 0.
    const char closing[2] = {0, 0};
    writeStream_->write(closing, sizeof closing);
    write(*writeStream_);
    // Flushing first lets errors of buffered output show in the state tested next.
    writeStream_->flush();
    const bool ok = static_cast<bool>(*writeStream_);
    writeStream_->close();
    qCDebug(lcPrismDoc) << "PRISMDoc::closeFile()2";
    if (!ok)
        qCWarning(lcPrismDoc) << "writing the SPE file failed";
    return ok && !writeStream_->fail();
}
