/*
 * Owns one system descriptor at a time, with -1 for none, and passes it on through Release so that
 * one object alone closes it. Reads and writes repeat the system call until the work is done.
 */
#include <tessaline/platform/system/FileDescriptor.h>

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

#include <tessaline/platform/system/FileErrors.h>

namespace tesl {

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
    if (this != &other) {
        Close();
        fd_ = other.Release();
    }
    return *this;
}

int FileDescriptor::Release() noexcept {
    const int fd = fd_;
    fd_ = -1;
    return fd;
}

int FileDescriptor::Close() noexcept {
    if (fd_ < 0) return 0;
    // Release sets the field to -1 first, so a second Close does nothing, even after a failed one.
    const int result = ::close(Release());
    return result == 0 ? 0 : errno;
}

Text FileDescriptor::ReadToEnd(std::size_t most) const {
    Text bytes;
    char buffer[65536];
    // The limit is checked between reads only: with `most` 10 and a long file, the result may hold
    // 65536 bytes. A size above `most` tells the caller there was more.
    while (bytes.size() <= most) {
        const ssize_t count = ::read(fd_, buffer, sizeof buffer);
        if (count == 0) break;
        if (count < 0) {
            if (errno == EINTR) continue;
            RaiseRuntimeError(PathFileAccessError);
        }
        bytes.append(buffer, static_cast<std::size_t>(count));
    }
    return bytes;
}

void FileDescriptor::WriteAll(std::string_view bytes) const {
    while (!bytes.empty()) {
        const ssize_t count = ::write(fd_, bytes.data(), bytes.size());
        if (count < 0) {
            if (errno == EINTR) continue;
            RaiseFileError(errno, PathFileAccessError);
        }
        // A write may take only part of the bytes; the rest goes round again.
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
}

FileDescriptor OpenRegularFileForReading(const Text& path, struct stat* status) {
    // Non-blocking, so that opening a FIFO without a writer returns at once; a regular file
    // reads the same either way.
    FileDescriptor file(::open(SystemPath(path), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.Get() < 0) RaiseFileError(errno, FileNotFound);
    struct stat own;
    struct stat& found = status ? *status : own;
    // Asks the open descriptor, not the path, so the answer is about the very file that will be
    // read.
    if (::fstat(file.Get(), &found) != 0 || !S_ISREG(found.st_mode)) RaiseRuntimeError(PathFileAccessError);
    return file;
}

}  // namespace tesl
