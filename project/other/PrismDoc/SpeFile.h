#pragma once
// The file object behind a PrismDoc: the header record plus the open file,
// either a read handle (loading) or a write stream (creating). Owned by one
// PrismDoc and used by one thread at a time.

#include "SpeMetadata.h"

#include <cstdint>
#include <fstream>
#include <memory>
#include <string>

class PRISMDoc : public SPE::Metadata
{
public:
    PRISMDoc() = default;
    ~PRISMDoc() override;

    // Opens (creating or truncating) the file for binary writing.
    bool openForWriting(const std::string& localPath);
    // Opens the file for binary reading and remembers its size.
    bool openForReading(const std::string& localPath, uint64_t size);

    bool isWriting() const { return writeStream_ && writeStream_->is_open(); }
    bool isReading() const { return readHandle_.is_open(); }
    uint64_t fileSize() const { return fileSize_; }

    std::ofstream& writeStream() { return *writeStream_; }
    std::ifstream& readHandle() { return readHandle_; }

    // Closes the read handle, or ends a written file: the two closing zero
    // bytes at the current position, then the header. False when the stream
    // reported a write error on the way.
    bool closeFile();

private:
    std::ifstream readHandle_;
    std::unique_ptr<std::ofstream> writeStream_;  // created on first use
    uint64_t fileSize_ = 0;
};
