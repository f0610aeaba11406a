// An owned system handle. The back end that opens it also says how it is closed.
#pragma once

#include <memory>

namespace pcl5c::platform {

struct HandleCloser {
    void (*close)(void*) = nullptr;
    void operator()(void* handle) const { close(handle); }
};

using Handle = std::unique_ptr<void, HandleCloser>;

}  // namespace pcl5c::platform
