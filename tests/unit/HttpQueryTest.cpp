#include <gtest/gtest.h>

#include "server/http/HttpListener.hpp"

namespace http_query_tests {

TEST(HttpQueryTest, PairsAreCutAtTheirFirstEqualsSignAndDecoded) {
    struct Case {
        const char* target;
        TValueMap expected;
    };
    const Case cases[] = {
        {"/getFile?arquivo=YX5+LnBkZg==&token=t", {{"arquivo", "YX5 LnBkZg=="}, {"token", "t"}}},
        {"/x?arquivo=YX5%2BLnBkZg%3D%3D", {{"arquivo", "YX5+LnBkZg=="}}},
        {"/x?nome=EQUALS('a=b')", {{"nome", "EQUALS('a=b')"}}},
        {"/x?%5Br0%5D=EMP_NUMERO&[r1]=CREDOR.NOME",
         {{"[r0]", "EMP_NUMERO"}, {"[r1]", "CREDOR.NOME"}}},
        {"/x?a=1&a=2&vazio=&semvalor&&=solto", {{"a", "1"}, {"vazio", ""}, {"semvalor", ""}}},
        {"/x?a=%zz%4", {{"a", "%zz%4"}}},
        {"/x?a=1#frag", {{"a", "1"}}},
        {"/x", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HttpListenerDetail::QueryOf(c.target), c.expected) << c.target;
}

}  // namespace http_query_tests
