// The two secrets that an administrator may set as string values under the machine-wide driver key. They are
// read at every use. A missing value gives the default; an unusable one also gives a debug line.
#pragma once

#include <array>
#include <string>

namespace pcl5c {

// A terminated text. ARC4 has no use for more than 256 bytes of key.
using SettingText = std::array<char, 257>;

// "CipherKey": must be the key that the host's settings pages encipher with.
SettingText CipherKey();

// "DefaultAccessCode": the four digits that protect a job for which the user gave no code.
std::string DefaultAccessCode();

}  // namespace pcl5c
