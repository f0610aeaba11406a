// The terms that the senders of held and stored jobs share.
#pragma once

#include <string>

#include "base/format.h"

namespace pcl5c {

// How the printer keeps a job: the values of StorageWord::mode. Any other value keeps nothing.
namespace storage {
inline constexpr unsigned kPublic = 0;
inline constexpr unsigned kProof = 1;
inline constexpr unsigned kStored = 2;
inline constexpr unsigned kPrivate = 3;
inline constexpr unsigned kTemporary = 5;
inline constexpr unsigned kPermanent = 6;
inline constexpr unsigned kVirtualMailbox = 7;
inline constexpr unsigned kDataBox = 8;
inline constexpr unsigned kFormGallery = 9;
inline constexpr unsigned kUserBox = 10;
}  // namespace storage

// The number of collated copies that the device makes.
inline std::string QuantityLine(int copies) { return Format("@PJL SET QTY=%d\r\n", copies); }

}  // namespace pcl5c
