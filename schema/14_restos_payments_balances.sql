-- What the restos commitments and liquidations have left, as the customer's database keeps it,
-- once the tables of the restos liquidations (13_*) and payments (14_restos_payments.sql) exist:
--   CON_LIQUIDACAO_RESTOS.LIQ_LIQUIDO   the liquidation's value (as its insert wrote it) less its
--                                       annulments, those users enter and the automatic ones
--                                       of the annulled retention payments;
--   CON_LIQUIDACAO_RESTOS.LIQ_PAGO      what its payments paid (as its insert wrote it, plus
--                                       each payment row less the part annulled of it);
--   SP_CON_LIQUIDACAO_RESTOS.ALIQUIDAR  what a liquidation may take of its restos commitment.
-- A change of a liquidation's value moves neither column: the save leaves both as the insert
-- wrote them. The saves check their balances from the documents themselves
-- (domain/restos/RestosBalances); these are what the other readers (the bank remittances) see.

-- What a restos liquidation may take of its commitment, computed from the restos documents: one
-- row per funding source of the commitment (CON_EMPENHO_RESTOS_FONTE), by source:
--   VALOR      the unprocessed value carried into the exercise (liquidations take from it);
--   ANULADO    what the commitment's annulments took of it (their unprocessed share);
--   LIQUIDADO  what the commitment's other liquidations took of it, less their annulments;
--   ANUL_LIQ   what was annulled of those other liquidations;
--   LIQ_VALOR  what liquidation LIQ_NUMERO itself took of it (0 for a new one);
--   DESCRICAO  the source breakdown's description;
-- and ALIQUIDAR, the same on every row: what the whole commitment has left to liquidate
-- (unprocessed value less annulments and the other liquidations), which the liquidation save
-- compares with its value.
-- Arguments: four selectors, the liquidation and the restos commitment (CON_EMPENHO_RESTOS.ID).
-- The searches pass 0 for the selectors and name the commitment; the liquidation save passes
-- exercise, commitment year, entity and commitment number as the selectors and leaves the
-- commitment out, which they then find. Liquidation 0 is a liquidation not saved yet.
SET TERM ^ ;
CREATE OR ALTER PROCEDURE SP_CON_LIQUIDACAO_RESTOS (
    SELETOR1 INTEGER,
    SELETOR2 INTEGER,
    SELETOR3 INTEGER,
    SELETOR4 INTEGER,
    LIQ_NUMERO INTEGER,
    ID_EMPENHO INTEGER = 0)
RETURNS (
    DESDOBRAMENTO INTEGER,
    FONTE INTEGER,
    ANULADO NUMERIC(15, 2),
    LIQUIDADO NUMERIC(15, 2),
    VALOR NUMERIC(15, 2),
    ANUL_LIQ NUMERIC(15, 2),
    EXE_ANO INTEGER,
    ALIQUIDAR NUMERIC(15, 2),
    LIQ_VALOR NUMERIC(15, 2),
    DESCRICAO VARCHAR(250))
AS
DECLARE VARIABLE V_ID_EMPENHO INTEGER;
DECLARE VARIABLE V_EXE INTEGER;
DECLARE VARIABLE V_ENT INTEGER;
DECLARE VARIABLE V_EMP INTEGER;
DECLARE VARIABLE V_ANO INTEGER;
DECLARE VARIABLE V_LIQ INTEGER;
DECLARE VARIABLE V_IDUSO INTEGER;
DECLARE VARIABLE V_VERSAO VARCHAR(2);
DECLARE VARIABLE V_LIQ_BRUTO NUMERIC(15, 2);
DECLARE VARIABLE V_ESTE_BRUTO NUMERIC(15, 2);
DECLARE VARIABLE V_ESTE_ANUL NUMERIC(15, 2);
BEGIN
    V_ID_EMPENHO = ID_EMPENHO;
    V_LIQ = COALESCE(LIQ_NUMERO, 0);
    IF (V_ID_EMPENHO IS NULL OR V_ID_EMPENHO <= 0) THEN
        SELECT FIRST 1 E.ID FROM CON_EMPENHO_RESTOS E
        WHERE E.EXE_ANO = :SELETOR1 AND E.EMP_ANO = :SELETOR2 AND E.ENT_CODIGO = :SELETOR3
          AND E.EMP_N_EMPENHO = :SELETOR4
        INTO :V_ID_EMPENHO;
    SELECT FIRST 1 E.EXE_ANO, E.ENT_CODIGO, E.EMP_N_EMPENHO, E.EMP_ANO FROM CON_EMPENHO_RESTOS E
    WHERE E.ID = :V_ID_EMPENHO
    INTO :V_EXE, :V_ENT, :V_EMP, :V_ANO;
    IF (V_EXE IS NULL) THEN
        EXIT;
    V_VERSAO = COALESCE((SELECT FIRST 1 VERSAO_ESTADO FROM INFO_CLIENTE ORDER BY ID), '');
    -- The whole commitment: its unprocessed value less what its annulments and its other
    -- liquidations (net of their annulments) took.
    ALIQUIDAR =
        COALESCE((SELECT SUM(F.VALOR) FROM CON_EMPENHO_RESTOS_FONTE F
                  WHERE F.EXE_ANO = :V_EXE AND F.ENT_CODIGO = :V_ENT
                    AND F.EMP_N_EMPENHO = :V_EMP AND F.EMP_ANO = :V_ANO), 0)
        - COALESCE((SELECT SUM(A.VALOR_ANULNPROC) FROM CON_EMPENHO_RESTOS_ANULACAO_FON A
                    WHERE A.EXE_ANO = :V_EXE AND A.ENT_CODIGO = :V_ENT
                      AND A.EMP_N_EMPENHO = :V_EMP AND A.EMP_ANO = :V_ANO), 0)
        - COALESCE((SELECT SUM(L.LIQ_VALOR) FROM CON_LIQUIDACAO_RESTOS L
                    WHERE L.EXE_ANO = :V_EXE AND L.ENT_CODIGO = :V_ENT
                      AND L.EMP_N_EMPENHO = :V_EMP AND L.EMP_ANO = :V_ANO
                      AND L.LIQ_NUMERO <> :V_LIQ), 0)
        + COALESCE((SELECT SUM(A.LANU_VALOR) FROM CON_LIQUIDACAO_RESTOS_ANUL A
                    WHERE A.EXE_ANO = :V_EXE AND A.ENT_CODIGO = :V_ENT
                      AND A.EMP_N_EMPENHO = :V_EMP AND A.EMP_ANO = :V_ANO
                      AND A.LIQ_NUMERO <> :V_LIQ), 0);
    FOR SELECT F.IDUSO, F.FONTE, F.DESDOBRAMENTO, SUM(COALESCE(F.VALOR, 0))
        FROM CON_EMPENHO_RESTOS_FONTE F
        WHERE F.EXE_ANO = :V_EXE AND F.ENT_CODIGO = :V_ENT
          AND F.EMP_N_EMPENHO = :V_EMP AND F.EMP_ANO = :V_ANO
        GROUP BY F.IDUSO, F.FONTE, F.DESDOBRAMENTO
        INTO :V_IDUSO, :FONTE, :DESDOBRAMENTO, :VALOR
    DO
    BEGIN
        EXE_ANO = V_EXE;
        ANULADO = COALESCE((SELECT SUM(A.VALOR_ANULNPROC) FROM CON_EMPENHO_RESTOS_ANULACAO_FON A
                            WHERE A.EXE_ANO = :V_EXE AND A.ENT_CODIGO = :V_ENT
                              AND A.EMP_N_EMPENHO = :V_EMP AND A.EMP_ANO = :V_ANO
                              AND A.IDUSO IS NOT DISTINCT FROM :V_IDUSO
                              AND A.FONTE IS NOT DISTINCT FROM :FONTE
                              AND A.DESDOBRAMENTO IS NOT DISTINCT FROM :DESDOBRAMENTO), 0);
        SELECT COALESCE(SUM(IIF(L.LIQ_NUMERO <> :V_LIQ, L.VALOR, 0)), 0),
               COALESCE(SUM(IIF(L.LIQ_NUMERO = :V_LIQ, L.VALOR, 0)), 0)
        FROM CON_LIQUIDACAO_RESTOS_FONTE L
        WHERE L.EXE_ANO = :V_EXE AND L.ENT_CODIGO = :V_ENT
          AND L.EMP_N_EMPENHO = :V_EMP AND L.EMP_ANO = :V_ANO
          AND L.IDUSO IS NOT DISTINCT FROM :V_IDUSO AND L.FONTE IS NOT DISTINCT FROM :FONTE
          AND L.DESDOBRAMENTO IS NOT DISTINCT FROM :DESDOBRAMENTO
        INTO :V_LIQ_BRUTO, :V_ESTE_BRUTO;
        SELECT COALESCE(SUM(IIF(A.LIQ_NUMERO <> :V_LIQ, A.VALOR_ANULACAO, 0)), 0),
               COALESCE(SUM(IIF(A.LIQ_NUMERO = :V_LIQ, A.VALOR_ANULACAO, 0)), 0)
        FROM CON_LIQUIDACAO_RES_ANUL_FONTE A
        WHERE A.EXE_ANO = :V_EXE AND A.ENT_CODIGO = :V_ENT
          AND A.EMP_N_EMPENHO = :V_EMP AND A.EMP_ANO = :V_ANO
          AND A.IDUSO IS NOT DISTINCT FROM :V_IDUSO AND A.FONTE IS NOT DISTINCT FROM :FONTE
          AND A.DESDOBRAMENTO IS NOT DISTINCT FROM :DESDOBRAMENTO
        INTO :ANUL_LIQ, :V_ESTE_ANUL;
        LIQUIDADO = V_LIQ_BRUTO - ANUL_LIQ;
        LIQ_VALOR = IIF(V_LIQ = 0, 0, V_ESTE_BRUTO - V_ESTE_ANUL);
        DESCRICAO = NULL;
        SELECT FIRST 1 D.DESCRICAO FROM TBO_DESDOBRAMENTO_FONTE D
        WHERE D.CODIGO = :DESDOBRAMENTO AND D.EXE_ANO = :V_EXE AND D.VERSAO_ESTADO = :V_VERSAO
        INTO :DESCRICAO;
        SUSPEND;
    END
END^

-- A new liquidation's net value and what was paid of it start from its insert (its value and
-- nothing paid when it names neither).
CREATE OR ALTER TRIGGER CON_LIQUIDACAO_RESTOS_SALDO_BI FOR CON_LIQUIDACAO_RESTOS
ACTIVE BEFORE INSERT POSITION 10
AS
BEGIN
    NEW.LIQ_LIQUIDO = COALESCE(NEW.LIQ_LIQUIDO, NEW.LIQ_VALOR, 0);
    NEW.LIQ_PAGO = COALESCE(NEW.LIQ_PAGO, 0);
END^

-- An annulment takes its value from the net value of the liquidation it names (ID_LIQUIDACAO);
-- a change or a delete gives back what it took.
CREATE OR ALTER TRIGGER CON_LIQ_RESTOS_ANUL_SALDO FOR CON_LIQUIDACAO_RESTOS_ANUL
ACTIVE AFTER INSERT OR UPDATE OR DELETE POSITION 10
AS
BEGIN
    IF (UPDATING AND NEW.ID_LIQUIDACAO IS NOT DISTINCT FROM OLD.ID_LIQUIDACAO
        AND NEW.LANU_VALOR IS NOT DISTINCT FROM OLD.LANU_VALOR) THEN
        EXIT;
    IF (NOT INSERTING) THEN
        UPDATE CON_LIQUIDACAO_RESTOS SET
            LIQ_LIQUIDO = COALESCE(LIQ_LIQUIDO, 0) + COALESCE(OLD.LANU_VALOR, 0)
        WHERE ID = OLD.ID_LIQUIDACAO;
    IF (NOT DELETING) THEN
        UPDATE CON_LIQUIDACAO_RESTOS SET
            LIQ_LIQUIDO = COALESCE(LIQ_LIQUIDO, 0) - COALESCE(NEW.LANU_VALOR, 0)
        WHERE ID = NEW.ID_LIQUIDACAO;
END^

-- A payment row adds what it paid of its liquidation, less the part annulled of it, to what was
-- paid of that liquidation; a change or a delete takes back what it added. Rows of the
-- processed share (liquidation 0) name no liquidation.
CREATE OR ALTER TRIGGER CON_PAG_RESTOS_LIQ_SALDO FOR CON_PAGAMENTO_RESTOS_LIQUIDACAO
ACTIVE AFTER INSERT OR UPDATE OR DELETE POSITION 10
AS
DECLARE VARIABLE VANTES NUMERIC(15, 2);
DECLARE VARIABLE VDEPOIS NUMERIC(15, 2);
BEGIN
    VANTES = 0;
    VDEPOIS = 0;
    IF (NOT INSERTING) THEN
        VANTES = COALESCE(OLD.LIQ_VALOR, 0) - COALESCE(OLD.LIQ_VALOR_ANULADO, 0);
    IF (NOT DELETING) THEN
        VDEPOIS = COALESCE(NEW.LIQ_VALOR, 0) - COALESCE(NEW.LIQ_VALOR_ANULADO, 0);
    IF (UPDATING AND VANTES = VDEPOIS
        AND NEW.LIQ_NUMERO IS NOT DISTINCT FROM OLD.LIQ_NUMERO
        AND NEW.EMP_N_EMPENHO IS NOT DISTINCT FROM OLD.EMP_N_EMPENHO
        AND NEW.EMP_ANO IS NOT DISTINCT FROM OLD.EMP_ANO
        AND NEW.EXE_ANO IS NOT DISTINCT FROM OLD.EXE_ANO
        AND NEW.ENT_CODIGO IS NOT DISTINCT FROM OLD.ENT_CODIGO) THEN
        EXIT;
    IF (NOT INSERTING AND VANTES <> 0) THEN
        UPDATE CON_LIQUIDACAO_RESTOS SET LIQ_PAGO = COALESCE(LIQ_PAGO, 0) - :VANTES
        WHERE EXE_ANO = OLD.EXE_ANO AND ENT_CODIGO = OLD.ENT_CODIGO
          AND EMP_N_EMPENHO = OLD.EMP_N_EMPENHO AND EMP_ANO = OLD.EMP_ANO
          AND LIQ_NUMERO = OLD.LIQ_NUMERO;
    IF (NOT DELETING AND VDEPOIS <> 0) THEN
        UPDATE CON_LIQUIDACAO_RESTOS SET LIQ_PAGO = COALESCE(LIQ_PAGO, 0) + :VDEPOIS
        WHERE EXE_ANO = NEW.EXE_ANO AND ENT_CODIGO = NEW.ENT_CODIGO
          AND EMP_N_EMPENHO = NEW.EMP_N_EMPENHO AND EMP_ANO = NEW.EMP_ANO
          AND LIQ_NUMERO = NEW.LIQ_NUMERO;
END^
SET TERM ; ^

GRANT SELECT ON CON_EMPENHO_RESTOS_FONTE TO PROCEDURE SP_CON_LIQUIDACAO_RESTOS;
GRANT SELECT ON CON_LIQUIDACAO_RESTOS_FONTE TO PROCEDURE SP_CON_LIQUIDACAO_RESTOS;
GRANT SELECT ON CON_LIQUIDACAO_RES_ANUL_FONTE TO PROCEDURE SP_CON_LIQUIDACAO_RESTOS;
GRANT SELECT ON TBO_DESDOBRAMENTO_FONTE TO PROCEDURE SP_CON_LIQUIDACAO_RESTOS;
GRANT SELECT ON INFO_CLIENTE TO PROCEDURE SP_CON_LIQUIDACAO_RESTOS;
GRANT SELECT ON CON_EMPENHO_RESTOS TO PROCEDURE SP_CON_LIQUIDACAO_RESTOS;
GRANT SELECT ON CON_LIQUIDACAO_RESTOS TO PROCEDURE SP_CON_LIQUIDACAO_RESTOS;
GRANT SELECT ON CON_LIQUIDACAO_RESTOS_ANUL TO PROCEDURE SP_CON_LIQUIDACAO_RESTOS;
GRANT SELECT ON CON_EMPENHO_RESTOS_ANULACAO_FON TO PROCEDURE SP_CON_LIQUIDACAO_RESTOS;
GRANT EXECUTE ON PROCEDURE SP_CON_LIQUIDACAO_RESTOS TO ROLE SUBADMIN;
