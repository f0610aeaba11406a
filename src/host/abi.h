// The rules of the binary interface with the host, which another compiler builds.
//
// An interface is a class of virtual functions in slot order, thiscall, none overloaded. It has no
// virtual destructor, which would take two slots: slot 0 is an ordinary function that takes a flags word.
//
// A record is a plain struct without hidden padding. Members named "host..." are the host's own bytes
// and bits; the module leaves them alone. Text fields need not be terminated: read them with FieldText.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>

// Numbered placeholders for the slots that the module never calls.
#define UNUSED_SLOTS(...) HOST_RESCAN(HOST_RESCAN(HOST_RESCAN(HOST_SLOT(__VA_ARGS__))))
#define HOST_SLOT(n, ...)           \
    virtual void UnusedSlot##n() {} \
    __VA_OPT__(HOST_NEXT_SLOT HOST_PARENS(__VA_ARGS__))
#define HOST_NEXT_SLOT() HOST_SLOT
#define HOST_PARENS ()
#define HOST_RESCAN(...) HOST_SCAN(HOST_SCAN(HOST_SCAN(HOST_SCAN(HOST_SAME(__VA_ARGS__)))))
#define HOST_SCAN(...) HOST_SAME(HOST_SAME(HOST_SAME(__VA_ARGS__)))
#define HOST_SAME(...) __VA_ARGS__

#define HOST_OFFSET(record, field, offset) static_assert(offsetof(record, field) == (offset))

// The offsets of a record that holds pointers bind only where pointers are as wide as the host's.
#define HOST_OFFSET_32(record, field, offset) \
    static_assert(!kHostPointers || offsetof(record, field) == (offset))

namespace pcl5c {

inline constexpr bool kHostPointers = sizeof(void*) == 4;

// The flag of slot 0 that frees the object's memory after destroying it.
inline constexpr uint32_t kFreeMemory = 1;

// A bit-field word as the number it is.
template <class Word>
auto RawWord(const Word& word) {
    return std::bit_cast<std::conditional_t<sizeof(Word) == 2, uint16_t, uint32_t>>(word);
}

// Owns an object that the host, or a companion library, made for the module.
struct HostRelease {
    template <class Object>
    void operator()(Object* object) const {
        object->Release(kFreeMemory);
    }
};
template <class Object>
using HostPtr = std::unique_ptr<Object, HostRelease>;

// Slot 0 of the module's own objects.
template <class Object>
void* DestroyObject(Object* object, uint32_t flags) {
    void* memory = object;
    object->Object::~Object();
    if ((flags & kFreeMemory) != 0) ::operator delete(memory);
    return memory;
}

}  // namespace pcl5c
