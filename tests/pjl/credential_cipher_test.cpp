/*
 * Checks the cipher for stored credentials, first as plain ARC4 against known vectors, then as the
 * stored format built on it. Encipher pads a text with zeros to the size of its buffer and puts it
 * under a mask and the key stream; Decipher undoes that and returns the text's length, or -1. The
 * key and the default access code are read from the driver's settings, with built-in values when a
 * setting is unusable. The fixture's single cipher object carries its key stream from one Crypt
 * call to the next, so SetKey has to come first.
 */
#include "pjl/credential_cipher.h"

#include <gmock/gmock.h>

#include "pjl/access_settings.h"
#include "pjl/credentials.h"
#include "support/host_test.h"

namespace pcl5c::test {
namespace {

using Bytes = std::vector<uint8_t>;

// The high half of the byte comes first: 0x1f gives "1" and then "f".
std::string Hex(std::span<const uint8_t> bytes) {
    std::string hex;
    for (const uint8_t byte : bytes) hex += {"0123456789abcdef"[byte >> 4], "0123456789abcdef"[byte & 15]};
    return hex;
}

class CredentialCipherTest : public SystemTest {
protected:
    Bytes Enciphered(std::string_view text, size_t size) {
        Bytes stored(size);
        EXPECT_EQ(cipher.Encipher(stored, text), size);
        return stored;
    }

    void Set(std::u16string_view name, std::u16string_view text) {
        system.localMachine.SetString(Widen(platform::kDriverKey), name, text);
    }

    CCredentialCipher cipher;
};

TEST_F(CredentialCipherTest, Arc4GivesTheClassicCipherTexts) {
    const struct {
        std::string_view key, text, hex;
    } kCases[] = {{"Key", "Plaintext", "bbf316e8d940af0ad3"},
                  {"Wiki", "pedia", "1021bf0420"},
                  {"Secret", "Attack at dawn", "4543cb48deea40ac797757fb1333"}};
    for (const auto& [key, text, hex] : kCases) {
        Bytes bytes(text.begin(), text.end());
        cipher.SetKey(key);
        cipher.Crypt(bytes);
        EXPECT_EQ(Hex(bytes), hex);
    }
}

TEST_F(CredentialCipherTest, Arc4GivesTheKeyStreamsOfRfc6229AcrossCalls) {
    const struct {
        std::string_view key;
        size_t offset;
        std::string_view hex;
    } kCases[] = {{"\x01\x02\x03\x04\x05", 0, "b2396305f03dc027ccc3524a0a1118a8"},
                  {"\x01\x02\x03\x04\x05", 256, "1cfcf62b03eddb641d77dfcf7f8d8c93"},
                  {"\x01\x02\x03\x04\x05", 4096, "ff25b58995996707e51fbdf08b34d875"},
                  {"\x83\x32\x22\x77\x2a", 0, "80ad97bdc973df8a2e879e92a497efda"}};
    for (const auto& [key, offset, hex] : kCases) {
        // Enciphering zeros yields the bare key stream. The first call uses up offset bytes, so
        // the second starts at that place only if the state is kept between calls.
        Bytes skipped(offset), stream(16);
        cipher.SetKey(key);
        cipher.Crypt(skipped);
        cipher.Crypt(stream);
        EXPECT_EQ(Hex(stream), hex);
    }
}

TEST_F(CredentialCipherTest, AStoredValueIsThePaddedTextUnderTheMaskAndTheDefaultKey) {
    Bytes stored = {'a', 'b', 'c'};
    stored.resize(40);
    // The mask repeats every 32 bytes, so place 33 takes entry 1. Mask and key stream are both
    // XORed, so it does not matter which is applied first.
    for (size_t place = 0; place < stored.size(); ++place)
        stored[place] ^= CCredentialCipher::kMask[place % 32];
    cipher.SetKey("QuillMoss5Tarn");
    cipher.Crypt(stored);

    // Crypt has just moved the shared key stream on, so this also shows that Encipher loads the
    // key anew.
    EXPECT_EQ(Enciphered("abc", 40), stored);
    // The filler shows that Decipher clears the rest: 3 bytes of text and 37 zeros, which are 74
    // digits.
    Bytes text(40, 0xEE);
    EXPECT_EQ(cipher.Decipher(text, stored), 3);
    EXPECT_EQ(Hex(text), "616263" + std::string(74, '0'));
}

TEST_F(CredentialCipherTest, ATextNeedsRoomForItsEnd) {
    Bytes out(5, 0xEE);
    EXPECT_EQ(cipher.Decipher(out, {}), -1);
    // Six characters cannot fit in five bytes. This failure and the one for empty input leave the
    // buffer untouched.
    EXPECT_EQ(cipher.Encipher(out, "123456"), -1);
    EXPECT_EQ(out, Bytes(5, 0xEE));

    EXPECT_EQ(cipher.Decipher(out, Enciphered("", 5)), 0);
    EXPECT_EQ(cipher.Decipher(out, Enciphered("1234", 5)), 4);
    // Five characters fill the value and leave no zero to end them. Encipher accepts that, but
    // Decipher fails and clears the buffer, which still held "1234".
    EXPECT_EQ(cipher.Decipher(out, Enciphered("12345", 5)), -1);
    EXPECT_EQ(out, Bytes(5, 0));
}

TEST_F(CredentialCipherTest, AValueOfTheWrongSizeIsCutOrPadded) {
    EXPECT_EQ(DecipheredText(Enciphered("1234", 5), 33), "1234");
    EXPECT_EQ(DecipheredText(Enciphered("1234", 5000), 5), "1234");
    // Cutting to 5 bytes removes the ending zero, so nothing is returned, rather than a shortened
    // text.
    EXPECT_EQ(DecipheredText(Enciphered("12345", 33), 5), "");
    EXPECT_EQ(DecipheredText(Bytes(2051), 2051), "");

    system.ansiCodePage = 932;
    // In code page 932, 0x83 0x5C is one character, and no half of it may stay behind when the
    // text is cut.
    EXPECT_EQ(PlainText(Bytes{'a', 0x83, 0x5C, 'b'}, 2), "a");
}

TEST_F(CredentialCipherTest, TheAdministratorsKeyTakesThePlaceOfTheDefault) {
    const Bytes underDefaultKey = Enciphered("1234", 5);
    Set(u"CipherKey", u"Key");
    Bytes stored = Enciphered("Plaintext", 9);
    // Taking the mask off leaves plain ARC4, so the result is the first vector of the ARC4 test.
    for (size_t place = 0; place < stored.size(); ++place) stored[place] ^= CCredentialCipher::kMask[place];
    EXPECT_EQ(Hex(stored), "bbf316e8d940af0ad3");
    EXPECT_NE(DecipheredText(underDefaultKey, 5), "1234");

    // An empty key and one of 300 characters are both passed over in favour of the default.
    for (const std::u16string& unusable : {std::u16string(), std::u16string(300, u'k')}) {
        Set(u"CipherKey", unusable);
        EXPECT_EQ(DecipheredText(underDefaultKey, 5), "1234");
    }
}

TEST_F(CredentialCipherTest, TheDefaultAccessCodeIsASettingOfFourDigits) {
    SwitchDebugOn();
    EXPECT_EQ(DefaultAccessCode(), "7351");
    Set(u"DefaultAccessCode", u"0042");
    EXPECT_EQ(DefaultAccessCode(), "0042");
    EXPECT_EQ(system.debuggerText, "");

    for (const char16_t* unusable : {u"", u"987", u"98765", u"98\"\n"}) {
        Set(u"DefaultAccessCode", unusable);
        EXPECT_EQ(DefaultAccessCode(), "7351");
    }
    EXPECT_THAT(system.debuggerText, testing::HasSubstr("DefaultAccessCode is not valid"));
    // The complaint may name the setting, but must show neither the rejected text nor the built-in
    // code.
    EXPECT_THAT(system.debuggerText, testing::Not(testing::ContainsRegex("98|7351")));
}

}  // namespace
}  // namespace pcl5c::test
