/*
 * Checks which server URLs and request paths NetSettings accepts, and how text converts between
 * UTF-8 and UTF-16. A refused URL or path is seen through urlFor, which then gives an empty string
 * instead of failing loudly. The conversion tests go both ways and expect U+FFFD in place of
 * malformed input.
 */
#include <gtest/gtest.h>

#include "engine/platform/NetSettings.h"
#include "engine/platform/Utf16.h"

namespace engine {
namespace {

TEST(NetSettings, AcceptsOnlyPlainSchemeHostAndPort) {
    const std::pair<const char*, const char*> cases[] = {
        // url, the URL of "/x" on it ("" when refused)
        {"http://127.0.0.1:3080", "http://127.0.0.1:3080/x"},
        {"https://saves.example.org/", "https://saves.example.org/x"},
        {"http://a-b.example", "http://a-b.example/x"},
        {"ftp://example.org", ""},
        {"http://", ""},
        {"http://user@example.org", ""},
        {"http://example.org/path", ""},
        {"http://example.org:0", ""},
        {"http://example.org:65536", ""},
        {"http://example.org:80x", ""},
        {"http://exa mple.org", ""},
        {"http://example.org?q", ""},
        {"example.org", ""},
    };
    for (const auto& [url, want] : cases) {
        // A new object for each case, so that a refused URL cannot be answered from the endpoint
        // of the case before it.
        NetSettings net;
        net.setEndpointFromUrl("save", url);
        EXPECT_EQ(net.urlFor("save", "/x"), want) << url;
    }
}

TEST(NetSettings, BuildsUrlsForPlainPathsOfSetEndpointsOnly) {
    NetSettings net;
    EXPECT_EQ(net.urlFor("save", "/"), "");
    ASSERT_TRUE(net.setEndpoint("save", {"http", "127.0.0.1", 3080}));
    EXPECT_EQ(net.urlFor("save", "/"), "http://127.0.0.1:3080/");
    EXPECT_EQ(net.urlFor("save", "/play_ads.txt?v=1"), "http://127.0.0.1:3080/play_ads.txt?v=1");
    EXPECT_EQ(net.urlFor("save", "play_ads.txt"), "");
    EXPECT_EQ(net.urlFor("save", "/a b"), "");
    // A line break in the path would end the HTTP request line and turn "Host: x" into a header.
    EXPECT_EQ(net.urlFor("save", "/a\r\nHost: x"), "");
    EXPECT_EQ(net.urlFor("save", "/#frag"), "");
    EXPECT_FALSE(net.setEndpoint("save", {"http", "bad/host", 0}));
    EXPECT_EQ(net.endpoint("save")->host, "127.0.0.1");  // unchanged
    net.clearEndpoint("save");
    EXPECT_FALSE(net.endpoint("save").has_value());
}

TEST(Utf16, RoundTripsEveryPlaneAndReplacesMalformedInput) {
    // The explicit length 3 keeps the embedded NUL, where a plain literal would end. The rest adds
    // characters of two, three and four bytes, up to U+10FFFF.
    const std::string valid =
        std::string("a\0b", 3) + "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF";
    const std::u16string units = utf8ToUtf16(valid);
    // U+1F600 less 0x10000 is 0xF600; its upper ten bits, 0x3D, give 0xD83D and its lower ten,
    // 0x200, give 0xDE00.
    EXPECT_EQ(units, (std::u16string{u'a', 0, u'b', 0xE9, 0x20AC, 0xD83D, 0xDE00, 0xDBFF, 0xDFFF}));
    EXPECT_EQ(utf16ToUtf8(units), valid);
    const std::pair<std::string, std::u16string> malformed[] = {
        {"\xFF", u"\uFFFD"},
        {"\xC3", u"\uFFFD"},                                // cut short
        {"\xC0\xAF", u"\uFFFD\uFFFD"},                      // overlong
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},            // a surrogate in UTF-8
        {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // above U+10FFFF
        {"a\x80z", u"a\uFFFDz"},
    };
    for (const auto& [in, want] : malformed) EXPECT_EQ(utf8ToUtf16(in), want);
    // A lone surrogate becomes U+FFFD, EF BF BD in UTF-8, and the x after it is not swallowed.
    EXPECT_EQ(utf16ToUtf8(std::u16string{0xD800, u'x', 0xDC00}), "\xEF\xBF\xBDx\xEF\xBF\xBD");
}

}  // namespace
}  // namespace engine
