// An array of slots, each of which owns one object, a block of objects, or nothing. Elements never move, so
// pointers to them hold until they are removed. A failed allocation throws and leaves the array as it was.
#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

namespace pcl5c {

template <class T>
class CPtrArray {
public:
    static constexpr int32_t kAtEnd = -1;

    int32_t GetCount() const { return static_cast<int32_t>(m_slots.size()); }
    // Null for an empty slot or an index out of range.
    T* operator[](int32_t index) const { return Holds(index) ? m_slots[index].block.get() : nullptr; }
    int32_t GetBlockSize(int32_t index) const { return Holds(index) ? m_slots[index].size : 0; }

    // Inserts `count` slots of `size` zeroed elements each, and answers the first new element.
    T* Add(int32_t count = 1, int32_t size = 1, int32_t index = kAtEnd, bool allocate = true) {
        std::vector<Slot> added(count < 0 ? 1 : count);
        if (added.empty()) return nullptr;
        size = std::max(size, 1);
        if (allocate) {
            for (Slot& slot : added) slot = {std::make_unique<T[]>(size), size};
        }
        const auto place = Holds(index) ? m_slots.begin() + index : m_slots.end();
        return m_slots.insert(place, std::move_iterator(added.begin()), std::move_iterator(added.end()))
            ->block.get();
    }

    T& Append(T element) { return *Add() = std::move(element); }

    // Answers the remaining count, or -1 for an index beyond the end.
    int32_t RemoveAt(int32_t index, int32_t count = 1) {
        if (index > GetCount()) return -1;
        count = std::clamp(count, 0, GetCount() - std::max(index, 0));
        const auto first = index < 0 ? m_slots.end() - count : m_slots.begin() + index;
        m_slots.erase(first, first + count);
        return GetCount();
    }

    void Remove(const T* element) {
        std::erase_if(m_slots, [element](const Slot& slot) { return slot.block.get() == element; });
    }

    void RemoveAll() { m_slots.clear(); }

    // The first element that passes the test, or null.
    template <class Test>
    T* Find(Test test) const {
        for (const Slot& slot : m_slots) {
            if (slot.block && test(slot.block[0])) return slot.block.get();
        }
        return nullptr;
    }

    // Of the elements that pass the test, the first with the smallest `useStamp`, or null.
    template <class Test>
    T* FindLeastRecentlyUsed(Test test) const {
        T* oldest = nullptr;
        for (const Slot& slot : m_slots) {
            T* element = slot.block.get();
            if (element && test(*element) && (!oldest || element->useStamp < oldest->useStamp))
                oldest = element;
        }
        return oldest;
    }

private:
    struct Slot {
        std::unique_ptr<T[]> block;
        int32_t size = 0;
    };

    bool Holds(int32_t index) const { return index >= 0 && index < GetCount(); }

    std::vector<Slot> m_slots;
};

}  // namespace pcl5c
