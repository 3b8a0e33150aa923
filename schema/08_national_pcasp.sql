-- The federal chart (PCASP Federação) every exercise of the installation starts from, and how
-- it reaches an exercise.
--
-- PLANO_CONTASPCASP_PADRAO holds the installation's accounts without a year: the code in the
-- eleven digits of the books (the seven levels of the federal chart and a last level "00"), the
-- title, 'S' for a synthetic account and 'A' for an analytic one, the balance nature ('D' or
-- 'C'), the book ('P' patrimonial, 'O' budget, 'C' control), 'S' in TIPO_REDUTORA for the
-- reducing accounts, the financial attribute ('F' or 'P'; TIPO_CALC_FINAN_MISTA 'X' where it
-- depends on the posting), 'S' in TIPO_INVERSAO_SALDO where the national list gives the nature as
-- mixed (the balance may stand on either side; TIPO_SALDO keeps the side of the account's class),
-- the level and the parent account.
--
-- PLANO_CONTASPCASP_LISTA holds the national list this program ships, in the same columns: the
-- build writes its rows from data/pcasp/ (tools/gen-pcasp-seed.py, 08_national_pcasp_accounts.sql,
-- applied next), anew at every application of the schema. PLANO_CONTASPCASP_APLICADA keeps
-- the list as it was last applied, so that 08_national_pcasp_exercises.sql can tell a row still
-- as shipped (which follows the new list) from one the installation changed (which stays).
CREATE TABLE PLANO_CONTASPCASP_PADRAO (
    ETCE_CODIGO VARCHAR(30) NOT NULL,
    ESPECIFICACAO VARCHAR(250),
    TIPO VARCHAR(1),
    TIPO_SALDO VARCHAR(1),
    TIPO_CONTA VARCHAR(1),
    TIPO_REDUTORA VARCHAR(1),
    TIPO_CALCULO_FINANC VARCHAR(1),
    TIPO_CALC_FINAN_MISTA VARCHAR(1),
    TIPO_INVERSAO_SALDO VARCHAR(1),
    NIVEL INTEGER,
    ECTCE_PAI VARCHAR(30),
    CONSTRAINT PK_PLANO_CONTASPCASP_PADRAO PRIMARY KEY (ETCE_CODIGO)
);

CREATE TABLE PLANO_CONTASPCASP_LISTA (
    ETCE_CODIGO VARCHAR(30) NOT NULL,
    ESPECIFICACAO VARCHAR(250),
    TIPO VARCHAR(1),
    TIPO_SALDO VARCHAR(1),
    TIPO_CONTA VARCHAR(1),
    TIPO_REDUTORA VARCHAR(1),
    TIPO_CALCULO_FINANC VARCHAR(1),
    TIPO_CALC_FINAN_MISTA VARCHAR(1),
    TIPO_INVERSAO_SALDO VARCHAR(1),
    NIVEL INTEGER,
    ECTCE_PAI VARCHAR(30),
    CONSTRAINT PK_PLANO_CONTASPCASP_LISTA PRIMARY KEY (ETCE_CODIGO)
);

CREATE TABLE PLANO_CONTASPCASP_APLICADA (
    ETCE_CODIGO VARCHAR(30) NOT NULL,
    ESPECIFICACAO VARCHAR(250),
    TIPO VARCHAR(1),
    TIPO_SALDO VARCHAR(1),
    TIPO_CONTA VARCHAR(1),
    TIPO_REDUTORA VARCHAR(1),
    TIPO_CALCULO_FINANC VARCHAR(1),
    TIPO_CALC_FINAN_MISTA VARCHAR(1),
    TIPO_INVERSAO_SALDO VARCHAR(1),
    NIVEL INTEGER,
    ECTCE_PAI VARCHAR(30),
    CONSTRAINT PK_PLANO_CONTASPCASP_APLICADA PRIMARY KEY (ETCE_CODIGO)
);
