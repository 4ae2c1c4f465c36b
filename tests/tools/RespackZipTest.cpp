// The ZIP writer on its own: what other tools' test archives rely on.
#include <gtest/gtest.h>

#include "PackFixture.h"
#include "ZipWriter.h"

using respack::ZipWriter;

TEST(RespackZip, EntriesComeSortedWithFixedTimesInBothMethods)
{
    // The 64 noise bytes are all different, because 97 is odd and the products wrap modulo 256:
    // 13, 110, 207, 48 and so on. With no repeats, deflate finds nothing to shorten.
    std::vector<uint8_t> text(4000, 'a'), noise;
    for (int i = 0; i < 64; ++i)
        noise.push_back(static_cast<uint8_t>(i * 97 + 13));
    ZipWriter zip;
    zip.add("b/text.txt", text);
    zip.add("b/noise.bin", noise);                          // deflating would not shrink it
    zip.add("a.txt", { 'x' }, ZipWriter::Method::Stored);
    zip.add("empty", {});
    zip.addDirectory("b");
    zip.add("名字.txt", { 'y' });
    auto entries = pack_test::readZip(zip.finish());
    ASSERT_EQ(entries.size(), 6u);
    // Names compare by their bytes: "b/" is a prefix of "b/noise.bin" and so precedes it, and the
    // UTF-8 name starts above ASCII and comes last.
    const char* order[] = { "a.txt", "b/", "b/noise.bin", "b/text.txt", "empty", "名字.txt" };
    for (size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i].name, order[i]);
        EXPECT_EQ(entries[i].time, ZipWriter::FIXED_DOS_TIME);
        EXPECT_EQ(entries[i].date, ZipWriter::FIXED_DOS_DATE);
    }
    // Indexes follow the sorted order, not the order of adding. Method 8 is deflate and 0 is
    // stored.
    EXPECT_EQ(entries[3].method, 8);
    EXPECT_EQ(entries[3].data, text);
    EXPECT_EQ(entries[2].method, 0);
    EXPECT_EQ(entries[2].data, noise);
    EXPECT_EQ(entries[0].method, 0);
    EXPECT_TRUE(entries[1].data.empty());
    EXPECT_TRUE(entries[4].data.empty());
    // Bit 11 marks a UTF-8 name; a plain ASCII name leaves it clear.
    EXPECT_EQ(entries[5].flags & 0x0800, 0x0800) << "UTF-8 name flag";
    EXPECT_EQ(entries[0].flags & 0x0800, 0);
}

TEST(RespackZip, SameEntriesInAnyOrderGiveTheSameBytesAndNamesAreUnique)
{
    ZipWriter one, two;
    one.add("x", { 1, 2, 3 });
    one.add("y", std::vector<uint8_t>(100, 7));
    two.add("y", std::vector<uint8_t>(100, 7));
    two.add("x", { 1, 2, 3 });
    EXPECT_EQ(one.finish(), two.finish());
    ZipWriter dup;
    dup.add("x", { 1 });
    // The repeated name is refused by add itself, before finish, even though its content differs.
    EXPECT_THROW(dup.add("x", { 2 }), std::invalid_argument);
}
