/*
 * Checks the byte level helpers: the memory stream, the hex and decimal descriptions, byte order,
 * network addresses and the ciphers. The cipher tests let the openssl command line tool do the
 * same work and compare bytes, so they need it on the path. Data passes between the two sides
 * through files, which the C++ side reaches with In(name) and the shell commands by their bare
 * names.
 */
#include <gmock/gmock.h>

#include "framework/core/device/device_const.h"
#include "framework/net/binary_memory_stream.h"
#include "framework/net/bytes_util.h"
#include "framework/net/encrypt_utils.h"
#include "framework/net/net_util.h"
#include "platform/base/cipher.h"
#include "platform/base/settings.h"
#include "tests/support/shell_test.h"

namespace Astrolith {
namespace {

using BinaryTest = EngineTest;

TEST_F(BinaryTest, AStreamReadsBackWhatItWroteAndZerosBeyond) {
    BinaryMemoryStream stream;
    stream.WriteInt(1);
    stream.WriteUTF8String("é");
    stream.WriteBool(true);
    // Numbers are little-endian. A text has a two-byte length in front that counts bytes, hence 2
    // for one accented letter, and a bool takes one byte.
    EXPECT_EQ(BytesUtil::GetHexDesc(stream.ToArray()), "01 00 00 00 02 00 C3 A9 01");
    stream.WriteULong(1ULL << 40);
    stream.WriteDouble(-2.5);
    stream.WriteShort(-1);
    // 65535 is the most the two-byte length can hold.
    EXPECT_THROW(stream.WriteUTF8String(std::string(65536, 'x')), std::length_error);

    // Reading and writing share one position, so it has to go back before the values can be read.
    stream.Position = 0;
    EXPECT_EQ(stream.ReadInt(), 1);
    EXPECT_EQ(stream.ReadUTF8String(), "é");
    EXPECT_TRUE(stream.ReadBool());
    EXPECT_EQ(stream.ReadULong(), 1ULL << 40);
    EXPECT_EQ(stream.ReadDouble(), -2.5);
    // The short left two bytes FF FF; the other two lie beyond the end and read as zeros.
    EXPECT_EQ(stream.ReadInt(), 0xffff);
    EXPECT_FALSE(stream.ReadBool());

    // A stream made from bytes cannot grow. The byte 2 reads as false, since a plain nonzero test
    // does not apply. The failed WriteInt leaves the position at 1, so the short fills the last
    // two bytes.
    BinaryMemoryStream fixed(Bytes{2, 3, 4});
    EXPECT_FALSE(fixed.ReadBool());
    EXPECT_THROW(fixed.WriteInt(0), std::length_error);
    fixed.WriteUShort(5);
    EXPECT_EQ(fixed.ToArray(), (Bytes{2, 5, 0}));
}

TEST_F(BinaryTest, DescriptionsByteOrderAndAddresses) {
    // Numbers too large for a byte keep their low eight bits: 1FF becomes 255 and, in decimal, 257
    // becomes 1.
    EXPECT_EQ(BytesUtil::GetByteDesc(BytesUtil::GetBytesByHexDesc("00 aB 1FF")), "0 171 255");
    EXPECT_EQ(BytesUtil::GetBytesByByteDesc("257 -1"), (Bytes{1, 255}));
    for (const char* faulty : {"", "1  2", "1 2x"})
        EXPECT_THROW(BytesUtil::GetBytesByHexDesc(faulty), std::invalid_argument) << faulty;

    // The bytes are swapped, as on a little-endian host: 1 becomes 0x01000000, and 0x00ff becomes
    // 0xff00, which is -256 as a signed short.
    EXPECT_EQ(NetEndianUtil::HostToNetworkOrder(1), 16777216);
    EXPECT_EQ(NetEndianUtil::NetworkToHostOrder(int16_t{0x00ff}), -256);
    // The pattern asks for a digit other than zero, which rules out an empty address; an empty
    // list passes.
    EXPECT_THAT(NetUtil::GetMacList(), testing::Each(testing::MatchesRegex("0*[1-9A-F][0-9A-F]*")));
    EXPECT_FALSE(NetUtil::GetToServerdMac().empty());
    // The same on a machine with these interfaces, and on one without any.
    EXPECT_THAT(NetUtil::GetMacList({{0x00, 0x1a, 0x2b, 0x3c, 0x4d, 0x5e}, {0x02, 0, 0, 0, 0, 0x01}}),
                testing::ElementsAre("001A2B3C4D5E", "020000000001"));
    EXPECT_EQ(NetUtil::GetToServerdMac({"001A2B3C4D5E", "020000000001"}), "001A2B3C4D5E");
    // Without an interface the device identifier takes the place of the address.
    EXPECT_EQ(NetUtil::GetToServerdMac({}), DeviceConst::DeviceIdentifier());
    EXPECT_FALSE(DeviceConst::DeviceIdentifier().empty());
}

class CipherTest : public ShellTest {
protected:
    void Write(const std::string& name, ByteView bytes) const {
        WriteFileAtomically(In(name), TextOf(bytes));
    }
    Bytes Read(const std::string& name) const { return BytesOf(ReadFile(In(name)).value()); }
};

TEST_F(CipherTest, Md5AgreesWithOpenssl) {
    ASSERT_TRUE(Shell("printf abc >plain && openssl md5 -r plain >digest"));
    // With -r the digest comes first on the line, in 32 hex digits, before the file name.
    const std::string digest = TextOf(Read("digest")).substr(0, 32);
    EXPECT_EQ(MD5EncryptUtil::GetFileMD5(In("plain")), digest);
    // Files give lower case digits and texts upper case ones; an empty text gives null instead of
    // a digest.
    EXPECT_EQ(MD5EncryptUtil::GetStringMD5("abc").Str(), ToUpper(digest));
    EXPECT_TRUE(MD5EncryptUtil::GetStringMD5("").IsNull());
    EXPECT_THAT([&] { MD5EncryptUtil::GetFileMD5(In("missing")); },
                testing::ThrowsMessage<std::runtime_error>(testing::StartsWith("GetFileMD5 fail error: ")));
}

TEST_F(CipherTest, DesAgreesWithOpenssl) {
    const Bytes key = BytesOf("12345678");
    const Bytes vector = BytesOf("abcdefgh");
    // Padding is added even to whole blocks: 0 bytes become 8, 8 become 16, and 19 become 24.
    for (const char* text : {"", "8 bytes.", "more than one block"}) {
        Write("plain", BytesOf(text));
        // The hex arguments spell the same key and vector as above. DES sits in OpenSSL's legacy
        // provider, and naming one provider means the default one must be named as well.
        ASSERT_TRUE(
            Shell("openssl enc -des-cbc -provider legacy -provider default -K 3132333435363738 "
                  "-iv 6162636465666768 -in plain -out cipher"));
        EXPECT_EQ(DESEncryptUtil::Encrypt(BytesOf(text), key, vector), Read("cipher"));
        EXPECT_EQ(TextOf(DESEncryptUtil::Decrypt(Read("cipher"), key, vector)), text);
    }
    // Under a wrong key the padding does not come out right, which is what makes the call fail.
    EXPECT_THROW(DESEncryptUtil::Decrypt(Read("cipher"), vector, vector), std::runtime_error);
    EXPECT_THROW(DESEncryptUtil::Encrypt(key, BytesOf("short"), vector), std::invalid_argument);
}

TEST_F(CipherTest, OpensslAcceptsAGeneratedRsaKeyAndBothReadEachOther) {
    std::string privateKey;
    std::string publicKey;
    RSAEncryptUtil::GenerateKey(privateKey, publicKey);
    // 172 Base64 characters hold 128 bytes, a 1024-bit modulus; AQAB is the exponent 65537.
    EXPECT_THAT(publicKey, testing::MatchesRegex("<RSAKeyValue><Modulus>[^<]{172}</Modulus>"
                                                 "<Exponent>AQAB</Exponent></RSAKeyValue>"));

    // The numbers are laid out as a PKCS#1 private key, which has a fixed order: the list of names
    // below must keep it.
    std::string structure = "asn1=SEQUENCE:key\n[key]\nversion=INTEGER:0\n";
    for (const std::string name : {"Modulus", "Exponent", "D", "P", "Q", "DP", "DQ", "InverseQ"}) {
        // The brackets are part of the search, so "D" does not find "DP"; the 2 skips them.
        const size_t start = privateKey.find("<" + name + ">") + name.size() + 2;
        const Bytes number = DecodeBase64(privateKey.substr(start, privateKey.find('<', start) - start));
        structure += name + "=INTEGER:0x" + ReplaceAll(BytesUtil::GetHexDesc(number), " ", "") + "\n";
    }
    Write("key.conf", BytesOf(structure));
    // PKCS#1 padding takes 11 of the 128 bytes, so 117 is the longest plain text and 118 throws
    // below.
    const Bytes plain(117, 'x');
    Write("ours", RSAEncryptUtil::Encrypt(plain, publicKey));
    ASSERT_TRUE(
        Shell("openssl asn1parse -genconf key.conf -noout -out key && "
              "openssl pkey -in key -check -noout >/dev/null && "
              "openssl pkeyutl -decrypt -inkey key -in ours -out plain && "
              "openssl pkeyutl -encrypt -inkey key -in plain -out theirs"));
    EXPECT_EQ(Read("plain"), plain);
    EXPECT_EQ(RSAEncryptUtil::Decrypt(Read("theirs"), privateKey), plain);
    EXPECT_EQ(RSAEncryptUtil::Decrypt(RSAEncryptUtil::Encrypt({}, publicKey), privateKey), Bytes());

    EXPECT_THROW(RSAEncryptUtil::Encrypt(Bytes(118), publicKey), std::runtime_error);
    EXPECT_THROW(RSAEncryptUtil::Encrypt(plain, "<Modulus>AQAB"), std::invalid_argument);
    EXPECT_THROW(RSAEncryptUtil::Decrypt(Read("theirs"), publicKey), std::invalid_argument);
}

TEST_F(CipherTest, XorRepeatsTheKeyFromTheSettings) {
    Write("settings", BytesOf(R"({"aes_key": "0123456789abcdef", "aes_iv": "0123456789abcdef",
                                  "xor_key": "twelve bytes"})"));
    Settings::Get() = Settings(In("settings"));
    // Thirteen zeros show the key itself and then its first letter again. The buffer is changed in
    // place, so the second pass over it restores the zeros.
    Bytes buffer(13);
    EXPECT_EQ(XorEncryptUtil::EncryptString(buffer), "twelve bytest");
    EXPECT_EQ(XorEncryptUtil::Decrypt(buffer), Bytes(13));
}

}  // namespace
}  // namespace Astrolith
