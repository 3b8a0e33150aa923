#!/usr/bin/env python3
"""Prints what a client sends as the password of the Basic login for a user's password: the
lower-case hexadecimal MD5 of the password, scrambled with the server's keyless alphabet
(each character as 8 bits, cut into groups of 5, each group one character of ALPHABET).

    python3 tools/scramble.py 'my password'
    python3 tools/scramble.py --raw S1ADMIN      # scramble a text as it is
"""
import hashlib
import sys

ALPHABET = "0123456789ABCDEFGHJKMNPQRSTVWXYZ"


def leading_byte(code: int) -> int:
    """A code above 255 keeps its leading 8 binary digits."""
    while code > 255:
        code >>= 1
    return code


def scramble(text: str) -> str:
    bits = "".join(format(leading_byte(ord(c)), "08b") for c in text)
    bits += "0" * (-len(bits) % 5)
    return "".join(ALPHABET[int(bits[i:i + 5], 2)] for i in range(0, len(bits), 5))


def main() -> int:
    args = sys.argv[1:]
    if len(args) == 2 and args[0] == "--raw":
        print(scramble(args[1]))
        return 0
    if len(args) != 1:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    print(scramble(hashlib.md5(args[0].encode("utf-8")).hexdigest()))
    return 0


if __name__ == "__main__":
    sys.exit(main())
