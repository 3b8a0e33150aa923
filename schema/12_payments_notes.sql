-- The payment-order note (report tags 17 and 243): one row per payment with its order, computed
-- from the payments, their orders, commitments, appropriations and creditors. The kind of order
-- is CON_OP.OP_TIPO: 0 the payments of the exercise's commitments (CON_PAGAMENTO), 2 those of
-- restos a pagar (CON_PAGAMENTO_RESTOS, read through EXECUTE STATEMENT because its tables are
-- declared by a later subsystem), 1 the extra-budget orders, which carry no commitment and give
-- no row here. The organ and unit of equivalence, whose signatories sign the note, are the
-- appropriation's own organ and unit; the liquidation of a restos payment is the first it pays.
-- Arguments: entity, exercise, the range of order numbers and of dates (null dates leave that
-- end open), the kind and the consolidation flag (the note is one entity's: the flag changes
-- nothing).
SET TERM ^ ;
CREATE OR ALTER PROCEDURE CON_NOTA_OP_EMPENHO (
    ENTIDADE INTEGER,
    EXERCICIO INTEGER,
    OP1 INTEGER,
    OP2 INTEGER,
    DATA1 DATE,
    DATA2 DATE,
    TIPO_OP INTEGER,
    CONSOLIDADO INTEGER)
RETURNS (
    ENT_CODIGO INTEGER,
    EXE_ANO INTEGER,
    EMP_NUMERO INTEGER,
    EMP_ANO INTEGER,
    PAG_NUMERO INTEGER,
    NUMERO_OP INTEGER,
    PAG_DATA DATE,
    PAG_VALOR NUMERIC(15, 2),
    DES_ORG VARCHAR(2),
    DES_UNID VARCHAR(3),
    COD_CAT INTEGER,
    LIQ_NUMERO INTEGER,
    LVR_RAZAO_FINANCEIRO INTEGER,
    CRE_CODIGO INTEGER,
    CRE_NOME VARCHAR(150),
    CRE_CPF_CNPJ VARCHAR(20),
    DOTACAO VARCHAR(100),
    PAG_HISTORICO VARCHAR(1000),
    EMP_VALOR NUMERIC(15, 2),
    DES_ORG_EQUIVALENCIA VARCHAR(2),
    DES_UNID_EQUIVALENCIA VARCHAR(3))
AS
BEGIN
    IF (COALESCE(:TIPO_OP, 0) = 0) THEN
        FOR SELECT P.ENT_CODIGO, P.EXE_ANO, P.EMP_N_EMPENHO, P.EXE_ANO, P.PAG_NUMERO,
                   OP.OP_NUMERO, P.PAG_DATA, P.PAG_VALOR, LEFT(TRIM(D.DES_ORGAO), 2),
                   LEFT(TRIM(D.DES_UNIDADE), 3), D.CAT_CODREDUZIDO, P.LIQ_NUMERO,
                   P.LVR_RAZAO_FINANCEIRO, E.CRE_CODIGO, C.CRE_NOME,
                   LEFT(COALESCE(NULLIF(TRIM(C.CRE_CNPJ), ''), TRIM(C.CRE_CPF)), 20),
                   LEFT(D.DES_DOTACAO, 100),
                   P.PAG_HISTORICO, E.EMP_VALOR
            FROM CON_PAGAMENTO P
            JOIN CON_OP OP ON (OP.ID = P.ID_OP)
            JOIN CON_EMPENHO E ON (E.EMP_N_EMPENHO = P.EMP_N_EMPENHO
                                   AND E.ENT_CODIGO = P.ENT_CODIGO AND E.EXE_ANO = P.EXE_ANO)
            LEFT JOIN TBO_DESPESA D ON (D.ID = E.ID_DESPESA)
            LEFT JOIN CON_CREDOR C ON (C.CRE_CODIGO = E.CRE_CODIGO)
            WHERE P.ENT_CODIGO = :ENTIDADE AND P.EXE_ANO = :EXERCICIO
              AND COALESCE(OP.OP_TIPO, 0) = 0
              AND OP.OP_NUMERO BETWEEN :OP1 AND :OP2
              AND (:DATA1 IS NULL OR P.PAG_DATA >= :DATA1)
              AND (:DATA2 IS NULL OR P.PAG_DATA <= :DATA2)
            INTO :ENT_CODIGO, :EXE_ANO, :EMP_NUMERO, :EMP_ANO, :PAG_NUMERO, :NUMERO_OP,
                 :PAG_DATA, :PAG_VALOR, :DES_ORG, :DES_UNID, :COD_CAT, :LIQ_NUMERO,
                 :LVR_RAZAO_FINANCEIRO, :CRE_CODIGO, :CRE_NOME, :CRE_CPF_CNPJ, :DOTACAO,
                 :PAG_HISTORICO, :EMP_VALOR
        DO
        BEGIN
            DES_ORG_EQUIVALENCIA = DES_ORG;
            DES_UNID_EQUIVALENCIA = DES_UNID;
            SUSPEND;
        END
    ELSE IF (TIPO_OP = 2) THEN
        FOR EXECUTE STATEMENT (
            'SELECT P.ENT_CODIGO, P.EXE_ANO, P.EMP_N_EMPENHO, P.EMP_ANO, P.PAG_NUMERO,'
            || ' OP.OP_NUMERO, P.PAG_DATA, P.PAG_VALOR, LEFT(TRIM(E.DES_ORGAO), 2),'
            || ' LEFT(TRIM(E.DES_UNIDADE), 3), CAST(NULL AS INTEGER), L.LIQ_NUMERO,'
            || ' P.LVR_RAZAO_FINANCEIRO, E.CRE_CODIGO, C.CRE_NOME,'
            || ' LEFT(COALESCE(NULLIF(TRIM(C.CRE_CNPJ), ''''), TRIM(C.CRE_CPF)), 20),'
            || ' LEFT(E.DES_DOTACAO, 100),'
            || ' P.PAG_HISTORICO, E.EMP_SALDO_ANTERIOR'
            || ' FROM CON_PAGAMENTO_RESTOS P'
            || ' JOIN CON_OP OP ON (OP.ID = P.ID_OP)'
            || ' JOIN CON_EMPENHO_RESTOS E ON (E.ID = P.ID_EMPENHO)'
            || ' LEFT JOIN CON_CREDOR C ON (C.CRE_CODIGO = E.CRE_CODIGO)'
            || ' LEFT JOIN (SELECT ID_PAGAMENTO, MIN(LIQ_NUMERO) LIQ_NUMERO'
            || '            FROM CON_PAGAMENTO_RESTOS_LIQUIDACAO GROUP BY ID_PAGAMENTO) L'
            || '   ON (L.ID_PAGAMENTO = P.ID)'
            || ' WHERE P.ENT_CODIGO = :ENT AND P.EXE_ANO = :EXE AND OP.OP_TIPO = 2'
            || ' AND OP.OP_NUMERO BETWEEN :OP1 AND :OP2'
            || ' AND (P.PAG_DATA >= :DATA1 OR CAST(:DATA1B AS DATE) IS NULL)'
            || ' AND (P.PAG_DATA <= :DATA2 OR CAST(:DATA2B AS DATE) IS NULL)')
            (ENT := :ENTIDADE, EXE := :EXERCICIO, OP1 := :OP1, OP2 := :OP2, DATA1 := :DATA1,
             DATA1B := :DATA1, DATA2 := :DATA2, DATA2B := :DATA2)
            INTO :ENT_CODIGO, :EXE_ANO, :EMP_NUMERO, :EMP_ANO, :PAG_NUMERO, :NUMERO_OP,
                 :PAG_DATA, :PAG_VALOR, :DES_ORG, :DES_UNID, :COD_CAT, :LIQ_NUMERO,
                 :LVR_RAZAO_FINANCEIRO, :CRE_CODIGO, :CRE_NOME, :CRE_CPF_CNPJ, :DOTACAO,
                 :PAG_HISTORICO, :EMP_VALOR
        DO
        BEGIN
            DES_ORG_EQUIVALENCIA = DES_ORG;
            DES_UNID_EQUIVALENCIA = DES_UNID;
            SUSPEND;
        END
END^
SET TERM ; ^

GRANT SELECT ON CON_PAGAMENTO TO PROCEDURE CON_NOTA_OP_EMPENHO;
GRANT SELECT ON CON_OP TO PROCEDURE CON_NOTA_OP_EMPENHO;
GRANT SELECT ON CON_EMPENHO TO PROCEDURE CON_NOTA_OP_EMPENHO;
GRANT SELECT ON TBO_DESPESA TO PROCEDURE CON_NOTA_OP_EMPENHO;
GRANT SELECT ON CON_CREDOR TO PROCEDURE CON_NOTA_OP_EMPENHO;
GRANT EXECUTE ON PROCEDURE CON_NOTA_OP_EMPENHO TO ROLE SUBADMIN;

-- What the note's references read of the links between extra-budget payments and the receipts
-- they pay out (the payment order's number is the extra-budget payment's MOV_NLANC_EXT): the
-- account of the link (PLN_CODIGO before 2014, TCE_CODIGO after), the linked value and what of
-- it was annulled.
CREATE TABLE CON_LANC_MOV_EXTRA_VINC (
    MOV_NLANC_EXT INTEGER,
    EXE_ANO_EXT INTEGER,
    ENT_CODIGO_EXT INTEGER,
    MOV_NLANC_REC INTEGER,
    EXE_ANO_REC INTEGER,
    ENT_CODIGO_REC INTEGER,
    PLN_CODIGO INTEGER,
    TCE_CODIGO INTEGER,
    MOV_VALOR NUMERIC(18, 2),
    MOV_VALOR_ANULADO NUMERIC(18, 2)
);
