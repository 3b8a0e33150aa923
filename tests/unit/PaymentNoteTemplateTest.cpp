// The template of the payment-order note and of the payment receipt.
#include <gtest/gtest.h>

#include <string>

#include "domain/payments/ConPagamentoPrint.hpp"

namespace payment_note_template_tests {

TEST(PaymentNoteTemplateTest, TheOrderSettingTheKindAndTheStateNameTheFile) {
    struct TCase {
        int Tag, PagOrdem, TipoOp;
        bool MatoGrossoDoSul;
        const char* File;
    };
    for (const TCase& c :
         {TCase{17, 1, 1, true, "nota_op2.fr3"}, TCase{17, 1, 1, false, "nota_op2Mt.fr3"},
          TCase{17, 1, 0, true, "nota_op.fr3"}, TCase{17, 1, 3, false, "nota_opMT.fr3"},
          TCase{17, 0, 0, true, "nota_op_sem_numero.fr3"},
          TCase{17, 2, 2, false, "nota_op_sem_numeroMT.fr3"},
          TCase{17, 0, 1, true, "nota_op_sem_numero2.fr3"},
          TCase{17, 0, 3, false, "nota_op_sem_numero2MT.fr3"},
          TCase{243, 1, 1, true, "recibo_op.fr3"}, TCase{243, 0, 0, false, "recibo_op.fr3"}}) {
        SCOPED_TRACE(c.File);
        EXPECT_EQ(TConPagamentoPrint::TemplateName(c.Tag, c.PagOrdem, c.TipoOp, c.MatoGrossoDoSul),
                  c.File);
    }
}

}  // namespace payment_note_template_tests
