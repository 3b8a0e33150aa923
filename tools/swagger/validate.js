#!/usr/bin/env node
// Validates a Swagger 2.0 document (the file named by the first argument) against the
// Swagger 2.0 JSON schema and the format's further rules (one body parameter per operation,
// unique parameters, ...). Prints "valid" and exits 0, or prints the faults and exits 1.
"use strict";
const fs = require("fs");
const SwaggerParser = require("@apidevtools/swagger-parser");

async function main() {
  const file = process.argv[2];
  if (!file) {
    console.error("uso: node validate.js <documento.json>");
    process.exit(2);
  }
  const document = JSON.parse(fs.readFileSync(file, "utf8"));
  try {
    await SwaggerParser.validate(document);
    console.log("valid");
  } catch (error) {
    console.error(error.message);
    process.exit(1);
  }
}

main();
