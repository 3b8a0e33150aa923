// The shared pieces of the payment-side records: the book-generation request put into a
// save's answer.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "domain/document_flow/Posting.hpp"

namespace payment_side_tests {

TEST(PaymentSideWithBook, TheRequestIsAnsweredOnlyWhenThereIsOne) {
    const TJson model{{"id", 7}};
    EXPECT_EQ(TDocumentFlow::WithBook(model, "  "), model);
    const TJson booked = TDocumentFlow::WithBook(model, R"({"protocolo": 12})");
    EXPECT_EQ(booked["processoContabilizacao"].value("protocolo", 0), 12);
    EXPECT_EQ(booked.value("id", 0), 7);
}

}  // namespace payment_side_tests
