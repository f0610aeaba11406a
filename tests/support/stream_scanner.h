// Inside the stream reader: a position in the bytes, and the way a fault is reported.
#pragma once

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <string>
#include <string_view>

namespace pcl5c::test::reader {

inline constexpr char kEsc = '\x1B';

// Ends the reading; ReadStream and ReadJob turn it into their error text.
struct Fault {
    std::string what;
};

inline void Require(bool condition, const char* fault) {
    if (!condition) throw Fault{fault};
}

inline bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }

// `list` holds names with a blank before and after each.
inline bool IsListed(std::string_view list, const std::string& name) {
    return list.find(' ' + name + ' ') != std::string_view::npos;
}

inline unsigned ByteAt(std::string_view bytes, std::size_t at) {
    Require(at < bytes.size(), "data shorter than their format needs");
    return static_cast<unsigned char>(bytes[at]);
}

inline unsigned WordAt(std::string_view bytes, std::size_t at) {
    return ByteAt(bytes, at) << 8 | ByteAt(bytes, at + 1);
}

inline int ToInt(double value) { return static_cast<int>(std::clamp(value, -2147483648.0, 2147483647.0)); }

class Scanner {
public:
    explicit Scanner(std::string_view bytes) : bytes_(bytes) {}

    std::size_t Offset() const { return at_; }
    bool AtEnd() const { return at_ == bytes_.size(); }
    std::string_view Rest() const { return bytes_.substr(at_); }
    std::string Since(std::size_t start) const { return std::string(bytes_.substr(start, at_ - start)); }
    bool Sees(std::string_view text) const { return Rest().starts_with(text); }
    bool SeesOneOf(std::string_view set) const { return !AtEnd() && set.find(bytes_[at_]) != set.npos; }
    bool SeesNumber() const { return SeesOneOf("+-.0123456789"); }

    char Peek() const {
        Require(!AtEnd(), "the stream ends inside a command");
        return bytes_[at_];
    }

    char Take() {
        const char c = Peek();
        ++at_;
        return c;
    }

    // A byte of a command that no escape may interrupt.
    char TakeInCommand() {
        Require(Peek() != kEsc, "an escape inside an unfinished command");
        return Take();
    }

    std::string_view TakeData(double count) {
        Require(count <= static_cast<double>(Rest().size()), "wrong data length: the stream ends first");
        const std::string_view data = Rest().substr(0, static_cast<std::size_t>(count));
        at_ += data.size();
        return data;
    }

    bool Skip(std::string_view text) {
        if (!Sees(text)) return false;
        at_ += text.size();
        return true;
    }

    void SkipBlanks() {
        while (SeesOneOf(" \t\r\n")) ++at_;
    }

    // A sign, digits and a fraction: neither language knows exponents, infinities or NaN.
    double TakeNumber() {
        const bool negative = Skip("-");
        if (!negative) Skip("+");
        const char* first = bytes_.data() + at_;
        while (SeesOneOf(".0123456789")) ++at_;
        const char* last = bytes_.data() + at_;
        double value = 0;
        const auto result = std::from_chars(first, last, value, std::chars_format::fixed);
        Require(result.ec == std::errc() && result.ptr == last, "malformed number");
        return negative ? -value : value;
    }

private:
    std::string_view bytes_;
    std::size_t at_ = 0;
};

}  // namespace pcl5c::test::reader
