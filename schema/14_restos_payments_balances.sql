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

-- Arguments: four selectors of the customers' procedure, the liquidation and the restos
-- commitment (CON_EMPENHO_RESTOS.ID). The searches pass 0 for the selectors and name the
-- commitment; the liquidation save passes exercise, commitment year, entity and commitment
-- number as the selectors and leaves the commitment out, which they then find. The stand-in
-- gives the rows of SP_CON_LIQUIDACAO_RESTOS_DADOS, each ALIQUIDAR less what this database's
-- documents of the commitment took since: its other liquidations less their annulments, and
-- the unprocessed part of its annulments. So a liquidation, or an annulment of the commitment,
-- that another one waited for leaves that one less.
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
DECLARE VARIABLE V_TOMADO NUMERIC(15, 2);
BEGIN
    V_ID_EMPENHO = ID_EMPENHO;
    IF (V_ID_EMPENHO IS NULL OR V_ID_EMPENHO <= 0) THEN
        SELECT FIRST 1 E.ID FROM CON_EMPENHO_RESTOS E
        WHERE E.EXE_ANO = :SELETOR1 AND E.EMP_ANO = :SELETOR2 AND E.ENT_CODIGO = :SELETOR3
          AND E.EMP_N_EMPENHO = :SELETOR4
        INTO :V_ID_EMPENHO;
    SELECT FIRST 1 E.EXE_ANO, E.ENT_CODIGO, E.EMP_N_EMPENHO, E.EMP_ANO FROM CON_EMPENHO_RESTOS E
    WHERE E.ID = :V_ID_EMPENHO
    INTO :V_EXE, :V_ENT, :V_EMP, :V_ANO;
    V_TOMADO =
        COALESCE((SELECT SUM(L.LIQ_VALOR) FROM CON_LIQUIDACAO_RESTOS L
                  WHERE L.EXE_ANO = :V_EXE AND L.ENT_CODIGO = :V_ENT
                    AND L.EMP_N_EMPENHO = :V_EMP AND L.EMP_ANO = :V_ANO
                    AND L.LIQ_NUMERO IS DISTINCT FROM :LIQ_NUMERO), 0)
        - COALESCE((SELECT SUM(A.LANU_VALOR) FROM CON_LIQUIDACAO_RESTOS_ANUL A
                    WHERE A.EXE_ANO = :V_EXE AND A.ENT_CODIGO = :V_ENT
                      AND A.EMP_N_EMPENHO = :V_EMP AND A.EMP_ANO = :V_ANO
                      AND A.LIQ_NUMERO IS DISTINCT FROM :LIQ_NUMERO), 0)
        + COALESCE((SELECT SUM(F.VALOR_ANULNPROC) FROM CON_EMPENHO_RESTOS_ANULACAO_FON F
                    WHERE F.EXE_ANO = :V_EXE AND F.ENT_CODIGO = :V_ENT
                      AND F.EMP_N_EMPENHO = :V_EMP AND F.EMP_ANO = :V_ANO), 0);
    FOR SELECT
        DESDOBRAMENTO,
        FONTE,
        ANULADO,
        LIQUIDADO,
        VALOR,
        ANUL_LIQ,
        EXE_ANO,
        ALIQUIDAR,
        LIQ_VALOR,
        DESCRICAO
    FROM SP_CON_LIQUIDACAO_RESTOS_DADOS D
    WHERE D.ID_EMPENHO = :V_ID_EMPENHO AND D.LIQ_NUMERO = :LIQ_NUMERO
    INTO
        :DESDOBRAMENTO,
        :FONTE,
        :ANULADO,
        :LIQUIDADO,
        :VALOR,
        :ANUL_LIQ,
        :EXE_ANO,
        :ALIQUIDAR,
        :LIQ_VALOR,
        :DESCRICAO
    DO
    BEGIN
        ALIQUIDAR = ALIQUIDAR - COALESCE(V_TOMADO, 0);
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

GRANT SELECT ON SP_CON_LIQUIDACAO_RESTOS_DADOS TO PROCEDURE SP_CON_LIQUIDACAO_RESTOS;
GRANT SELECT ON CON_EMPENHO_RESTOS TO PROCEDURE SP_CON_LIQUIDACAO_RESTOS;
GRANT SELECT ON CON_LIQUIDACAO_RESTOS TO PROCEDURE SP_CON_LIQUIDACAO_RESTOS;
GRANT SELECT ON CON_LIQUIDACAO_RESTOS_ANUL TO PROCEDURE SP_CON_LIQUIDACAO_RESTOS;
GRANT SELECT ON CON_EMPENHO_RESTOS_ANULACAO_FON TO PROCEDURE SP_CON_LIQUIDACAO_RESTOS;
GRANT EXECUTE ON PROCEDURE SP_CON_LIQUIDACAO_RESTOS TO ROLE SUBADMIN;
