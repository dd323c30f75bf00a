#include "core/descriptor_buffer.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "commands/report_command_test_support.h"
#include "core/test_support.h"

namespace {

// Text longer than the buffer, in pieces of every size, comes out as given:
// short pieces through the buffer, the longest past it.
TEST(Descriptor_Buffer_Test, WritesEveryByteInOrder) {
  Working_Folder folder;
  Descriptor_Buffer file(8192);
  file.attach(::open("log", O_WRONLY | O_CREAT | O_CLOEXEC, 0666));
  std::ostream out(&file);
  std::string expected;
  for (int i = 0; i < 3000; ++i) {
    const std::string piece = std::to_string(i) + std::string(i % 17, 'x') + (i % 5 == 0 ? "\n" : "");
    out << piece;
    expected += piece;
  }
  out << std::string(20000, 'y') << std::endl;
  expected += std::string(20000, 'y') + "\n";
  EXPECT_TRUE(out.good());
  EXPECT_FALSE(file.failed());
  EXPECT_EQ(read_file("log"), expected);
}

// The first failure is kept, and nothing written after it succeeds.
TEST(Descriptor_Buffer_Test, AFailedWriteFailsTheStreamForGood) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  Descriptor_Buffer file(8192);
  file.attach(::open("/dev/full", O_WRONLY | O_CLOEXEC));
  std::ostream out(&file);
  out << "line" << std::endl;
  EXPECT_TRUE(out.bad());
  ASSERT_TRUE(file.failed());
  EXPECT_EQ(file.failure(), "No space left on device");
  out.clear();
  out << "x";
  EXPECT_TRUE(out.bad());
}

TEST(Descriptor_Buffer_Test, WithoutADescriptorEveryWriteFails) {
  Descriptor_Buffer file(8192);
  std::ostream out(&file);
  out << "line" << std::endl;
  EXPECT_TRUE(out.bad());
  EXPECT_FALSE(file.failed());
}

}  // namespace
