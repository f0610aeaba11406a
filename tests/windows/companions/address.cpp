// Stands in for the companion address library. Its address is as long as one can be.
#include <cstdint>
#include <cstring>

extern "C" __declspec(dllexport) int32_t __stdcall GetIPv6AddrStr(char* text) {
    std::strcpy(text, "2001:0db8:85a3:0000:0000:8a2e:192.168.100.200%4294967295");
    return 1;
}
