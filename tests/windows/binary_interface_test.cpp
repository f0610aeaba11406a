// Calls the DLL as a host built by another compiler does: by export name and slot number, without any of
// the project's interface headers.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "windows/dll.h"

namespace pcl5c::test {
namespace {

struct Answer {
    uint32_t eax;
    int32_t stackDrift;  // bytes that the callee left on the stack, or took too many
};

// thiscall by hand, on a stack that is aligned to four bytes only.
extern "C" uint64_t CallRaw(void* object, uint32_t slot, const uint32_t* words, uint32_t count);
asm(R"(
    .text
    .globl _CallRaw
_CallRaw:
    push %ebp
    mov %esp, %ebp
    push %ebx
    and $-16, %esp
    sub $4, %esp
    mov %esp, %ebx
    mov 16(%ebp), %eax
    mov 20(%ebp), %ecx
    jecxz 2f
1:  push -4(%eax,%ecx,4)
    loop 1b
2:  mov 8(%ebp), %ecx
    mov (%ecx), %eax
    mov 12(%ebp), %edx
    call *(%eax,%edx,4)
    mov %ebx, %edx
    sub %esp, %edx
    mov -4(%ebp), %ebx
    leave
    ret
)");

Answer Call(void* object, uint32_t slot, const std::vector<uint32_t>& words = {}) {
    const uint64_t registers = CallRaw(object, slot, words.data(), words.size());
    return {static_cast<uint32_t>(registers), static_cast<int32_t>(registers >> 32)};
}

struct Slot {
    uint32_t words;
    std::optional<uint8_t> answer = std::nullopt;
};

// Calls every slot from 1 on with zeros, then destroys the object through slot 0.
void ExpectSlots(const char* className, const std::vector<Slot>& slots) {
    void* object = DllGetClass()(className, 14);
    ASSERT_NE(object, nullptr);
    for (uint32_t number = 1; const Slot& slot : slots) {
        SCOPED_TRACE(testing::Message() << "slot " << number);
        const Answer answer = Call(object, number++, std::vector<uint32_t>(slot.words));
        EXPECT_EQ(answer.stackDrift, 0);
        if (slot.answer) {
            EXPECT_EQ(answer.eax & 0xFF, *slot.answer);
        }
    }
    const Answer destroyed = Call(object, 0, {1});
    EXPECT_EQ(destroyed.stackDrift, 0);
    EXPECT_EQ(destroyed.eax, reinterpret_cast<uintptr_t>(object));
}

TEST(BinaryInterface, EverySlotOfTheModuleObjectPopsItsArguments) {
    // clang-format off
    ExpectSlots("CPdlPcl5C", {
        /*  1 */ {1}, {0}, {1}, {0, 0},
        /*  5 */ {1, 0}, {3, 0}, {2, 0}, {1, 0},
        /*  9 */ {2, 0}, {3, 0}, {2, 0}, {2, 0}, {2, 0}, {2, 0}, {2, 0}, {2, 0}, {2, 0}, {2, 0}, {2, 0}, {2, 0},
        /* 21 */ {8, 1}, {8, 1}, {0, 1}, {0}, {0, 0}, {0, 0}, {0, 1}, {0}, {0, 1}, {0}, {0},
        /* 32 */ {8, 1}, {0, 1}, {0}, {0, 0}, {2}});
    // clang-format on
}

TEST(BinaryInterface, EverySlotOfTheControlSetPopsItsArguments) {
    // clang-format off
    ExpectSlots("CPdl5CControlSet", {
        /*  1 */ {1}, {0, 0}, {1, 0}, {1}, {2, 0}, {0, 0}, {1}, {0, 0}, {1}, {1},
        /* 11 */ {1}, {1}, {1}, {0}, {0}, {1}, {3}, {0}, {0, 0}});
    // clang-format on
}

TEST(BinaryInterface, TheProbeNoticesAWrongArgumentCountAndValuesArriveWhole) {
    void* object = DllGetClass()("CPdlPcl5C", 14);
    EXPECT_EQ(Call(object, 3, {0xFFFFFFFF, 7}).stackDrift, 4);
    EXPECT_EQ(Call(object, 4).eax, 0xFFFFFFFF);
    Call(object, 0, {1});
}

}  // namespace
}  // namespace pcl5c::test
