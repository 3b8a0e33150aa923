-- The extra-budget reports: the flag that takes an extra-budget account off the relation of
-- active accounts and the opening balance of an account type that the movement statement checks
-- (the caption of an account type's kind is with the other captions, TORVANE_LEGENDAS).

-- An account of the extra-budget chart left out of the relation of active accounts (1).
CREATE TABLE CON_PLN_CONTAS_EXTRA (
    INATIVAR_CONTA INTEGER
);

-- The opening balance of an account type in an exercise.
CREATE TABLE CON_SALDO_INICIAL (
    VALOR NUMERIC(15, 2)
);
