-- Accounting registers: the bodies notified when the municipality receives federal resources.
-- TIPO_ENTIDADE and PRONOME are codes of fixed lists; INATIVO 'N' or null is active (the
-- notification letters address every active row). Shared by every entity and exercise.
CREATE TABLE TBO_RECURSOS_FEDERAIS_DEST (
    CODIGO INTEGER NOT NULL,
    TIPO_ENTIDADE INTEGER,
    PRONOME INTEGER,
    DESTINATARIO VARCHAR(150),
    DESTINADO VARCHAR(250),
    ENDERECO VARCHAR(250),
    EMAIL VARCHAR(150),
    INATIVO VARCHAR(1),
    CONSTRAINT PK_TBO_RECURSOS_FEDERAIS_DEST PRIMARY KEY (CODIGO)
);

GRANT ALL ON TBO_RECURSOS_FEDERAIS_DEST TO ROLE SUBADMIN;
