// Inside the stream reader: the syntax of HP-GL/2 commands.
#pragma once

#include "support/stream_reader.h"
#include "support/stream_scanner.h"

namespace pcl5c::test::reader {

class HpglReader {
public:
    // Reads the command at the scanner's position, with its terminator.
    Token Read(Scanner& in);

private:
    static constexpr char kDefaultLabelEnd = '\x03';

    char label_end_ = kDefaultLabelEnd;
};

}  // namespace pcl5c::test::reader
