// Stands in for the print-management client library. It is written against slot numbers, without the
// project's headers. Its password is the policy key path that it was given, so a test sees both calls.
#include <cstdint>
#include <string>

namespace {

class Client final {
public:
    virtual void* Release(uint32_t flags) {
        if (flags == 1) delete this;
        return nullptr;
    }
    virtual uint32_t GetValue(uint32_t id, char16_t* buffer, uint32_t* size) {
        if (id == 19) buffer[m_policyKey.copy(buffer, *size - 1)] = 0;
        return 0;
    }
    virtual uint32_t SetValue(uint32_t id, const char16_t* text) {
        if (id == 8) m_policyKey = text;
        return 0;
    }

private:
    std::u16string m_policyKey;
};

}  // namespace

extern "C" __declspec(dllexport) void* GetClass(const char16_t* fileName) {
    return std::u16string_view(fileName) == u"ZVPC60_x86.dll" ? new Client : nullptr;
}
