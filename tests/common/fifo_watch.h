// A FIFO without writer, watched so that a test whose program waits on it fails rather than
// hangs: whenever a reader holds the FIFO, a writer is opened and closed at once, so the waiting
// reader gets an end of file instead; sawReader() says whether anything opened it for reading.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

namespace kel::testing {

class FifoReaderWatch {
 public:
  explicit FifoReaderWatch(std::string path) : path_(std::move(path)) {
    thread_ = std::thread([this] {
      while (!stop_) {
        const int fd = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK);  // fails while no reader
        if (fd >= 0) {
          readers_ = true;
          ::close(fd);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
      }
    });
  }
  ~FifoReaderWatch() {
    stop_ = true;
    thread_.join();
  }
  FifoReaderWatch(const FifoReaderWatch&) = delete;
  FifoReaderWatch& operator=(const FifoReaderWatch&) = delete;
  bool sawReader() const { return readers_; }

 private:
  std::string path_;
  std::atomic<bool> stop_{false};
  std::atomic<bool> readers_{false};
  std::thread thread_;
};

}  // namespace kel::testing
