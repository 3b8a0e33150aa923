-- Realised budget revenue, computed from the documents: the entries (CON_LANC_RECEITA) and
-- their annulments and restitutions (CON_LANC_RECEITA_ANULACAO). Every report and stand-in that
-- prints what a revenue collected reads this view, so that an annulment is deducted in each of
-- them alike.
--
-- One row per entry and one per annulment, each with the revenue item it belongs to (the
-- entry's reduced code REO_CODIGO and its forecast's ID, ID_RECEITA), entity, exercise, date and
-- month:
--   ARRECADADO  the entry's value (0 on an annulment's row);
--   ANULADO     the annulment's value (0 on an entry's row);
--   REALIZADO   ARRECADADO - ANULADO, what the row adds to the realised revenue.
-- An annulment counts on its own date and month (its entry's when it has none). ID_LANCRECEITA is
-- the entry's ID on both kinds of row; ID_ANULACAO the annulment's (null on an entry's row).
-- REC_TIPO is the entry's ('C' the withholdings of liquidations and lots).
CREATE OR ALTER VIEW TORVANE_RECEITA_REALIZADA (
    ID_LANCRECEITA, ID_ANULACAO, ENT_CODIGO, EXE_ANO, REO_CODIGO, ID_RECEITA, REC_TIPO, DATA, MES,
    ARRECADADO, ANULADO, REALIZADO) AS
    SELECT L.ID, CAST(NULL AS INTEGER), L.ENT_CODIGO, L.EXE_ANO, L.REO_CODIGO, L.ID_RECEITA,
           L.REC_TIPO, L.REC_DATA, COALESCE(L.MES_MES, EXTRACT(MONTH FROM L.REC_DATA)),
           COALESCE(L.REC_VALOR, 0), CAST(0 AS NUMERIC(15, 2)), COALESCE(L.REC_VALOR, 0)
      FROM CON_LANC_RECEITA L
    UNION ALL
    SELECT L.ID, A.ID, L.ENT_CODIGO, L.EXE_ANO, L.REO_CODIGO, L.ID_RECEITA, L.REC_TIPO,
           COALESCE(A.RANU_DATA, L.REC_DATA),
           COALESCE(A.MES_MES, EXTRACT(MONTH FROM A.RANU_DATA), L.MES_MES,
                    EXTRACT(MONTH FROM L.REC_DATA)),
           CAST(0 AS NUMERIC(15, 2)), COALESCE(A.RANU_VALOR, 0), -COALESCE(A.RANU_VALOR, 0)
      FROM CON_LANC_RECEITA_ANULACAO A
      JOIN CON_LANC_RECEITA L ON (L.ID = A.ID_LANCRECEITA);

GRANT SELECT ON TORVANE_RECEITA_REALIZADA TO ROLE SUBADMIN;
