"""Writes a small Access 97 (Jet 3) database: tables of long integer and text columns without
indexes, each on a definition page and one data page, with the catalog table MSysObjects that
lists them. Enough for readers of the format to find the tables, their columns and their rows;
used to test the Access-to-SQLite conversion on a real file.
"""
import struct

PAGE = 2048
LONG, TEXT, OLE, INT = 0x04, 0x0A, 0x0B, 0x03
FIXED_SIZE = {LONG: 4, INT: 2}
HEADER_KEY = struct.pack("<I", 0x6B39DAC7)
HEADER_CRYPT_AT, HEADER_CRYPT_LEN = 0x18, 126
CODE_PAGE = 1252
USER_TABLE_FLAGS, SYSTEM_TABLE_FLAGS = 0, 0x80000002
TABLE_TYPE = 1


def rc4(key, data):
    s = list(range(256))
    j = 0
    for i in range(256):
        j = (j + s[i] + key[i % len(key)]) & 0xFF
        s[i], s[j] = s[j], s[i]
    out = bytearray()
    i = j = 0
    for byte in data:
        i = (i + 1) & 0xFF
        j = (j + s[i]) & 0xFF
        s[i], s[j] = s[j], s[i]
        out.append(byte ^ s[(s[i] + s[j]) & 0xFF])
    return bytes(out)


def header_page():
    page = bytearray(PAGE)
    page[0:4] = b"\x00\x01\x00\x00"
    page[4:20] = b"Standard Jet DB\x00"
    struct.pack_into("<I", page, 0x14, 0)  # Jet 3
    struct.pack_into("<H", page, 0x3C, CODE_PAGE)
    struct.pack_into("<I", page, 0x3E, 0)  # no page encryption
    end = HEADER_CRYPT_AT + HEADER_CRYPT_LEN
    page[HEADER_CRYPT_AT:end] = rc4(HEADER_KEY, bytes(page[HEADER_CRYPT_AT:end]))
    return bytes(page)


def encode_row(columns, values):
    """columns: [(name, type, size)]; values: one per column, None for null."""
    fixed, var = bytearray(), []
    null_mask = bytearray((len(columns) + 7) // 8)
    for number, ((_, kind, _), value) in enumerate(zip(columns, values)):
        if value is not None:
            null_mask[number // 8] |= 1 << (number % 8)
        if kind in FIXED_SIZE:
            fixed += struct.pack("<I" if kind == LONG else "<H", (value or 0) & (0xFFFFFFFF if kind == LONG else 0xFFFF))
        else:
            var.append(b"" if value is None else value.encode("cp1252"))
    data = bytearray([len(columns)]) + fixed
    offsets = []
    for v in var:
        offsets.append(len(data))
        data += v
    offsets.append(len(data))  # the end of the variable data
    tail = bytes(reversed(offsets)) + bytes([len(var)]) + bytes(null_mask)
    row = bytes(data) + tail
    assert len(row) < 256, "rows of this writer stay below 256 bytes"
    return row


def rows_page(page_type, owner, rows):
    """A page of rows, stored from the page's end downwards; offsets after the row count."""
    page = bytearray(PAGE)
    page[0], page[1] = page_type, 0x01
    struct.pack_into("<I", page, 4, owner)
    struct.pack_into("<H", page, 8, len(rows))
    end = PAGE
    for i, row in enumerate(rows):
        start = end - len(row)
        page[start:end] = row
        struct.pack_into("<H", page, 10 + 2 * i, start)
        end = start
    struct.pack_into("<H", page, 2, end - (10 + 2 * len(rows)))  # free space
    return bytes(page)


def definition_page(columns, row_count, usage_row, free_row):
    page = bytearray(PAGE)
    page[0], page[1] = 0x02, 0x01
    page[2:4] = b"VC"
    struct.pack_into("<I", page, 12, row_count)
    page[20] = 0x4E
    var_count = sum(1 for c in columns if c[1] not in FIXED_SIZE)
    struct.pack_into("<HHH", page, 21, len(columns), var_count, len(columns))
    struct.pack_into("<II", page, 27, 0, 0)  # no indexes
    struct.pack_into("<I", page, 35, usage_row)
    struct.pack_into("<I", page, 39, free_row)
    at = 43
    fixed_offset = var_number = 0
    for number, (_, kind, size) in enumerate(columns):
        fixed = kind in FIXED_SIZE
        entry = bytearray(18)
        entry[0] = kind
        struct.pack_into("<H", entry, 1, number)
        struct.pack_into("<H", entry, 3, 0 if fixed else var_number)
        struct.pack_into("<H", entry, 5, number)
        entry[13] = (0x01 if fixed else 0) | 0x02
        struct.pack_into("<H", entry, 14, fixed_offset if fixed else 0)
        struct.pack_into("<H", entry, 16, FIXED_SIZE.get(kind, size))
        page[at:at + 18] = entry
        at += 18
        if fixed:
            fixed_offset += FIXED_SIZE[kind]
        else:
            var_number += 1
    for name, _, _ in columns:
        encoded = name.encode("cp1252")
        page[at] = len(encoded)
        page[at + 1:at + 1 + len(encoded)] = encoded
        at += 1 + len(encoded)
    struct.pack_into("<I", page, 8, at)
    return bytes(page)


def usage_map(data_page):
    """Map type 0: the first page it counts from, then one bit per page."""
    bits = bytearray(data_page // 8 + 1)
    bits[data_page // 8] |= 1 << (data_page % 8)
    return bytes([0]) + struct.pack("<I", 0) + bytes(bits)


CATALOG_COLUMNS = [("Id", LONG, 4), ("ParentId", LONG, 4), ("Type", INT, 2), ("Flags", LONG, 4),
                   ("Name", TEXT, 255), ("LvProp", OLE, 0)]


def write(path, tables):
    """tables: [(name, [(column name, LONG or TEXT, size)], [row values])]."""
    # Pages: 0 header, 1 usage maps, 2 and 3 the catalog, then definition and data per table.
    catalog_page, maps_page = 2, 1
    maps, pages = [], {}
    entries = [(catalog_page, "MSysObjects", SYSTEM_TABLE_FLAGS)]
    next_page = 4
    for name, columns, rows in tables:
        entries.append((next_page, name, USER_TABLE_FLAGS))
        maps.append(usage_map(next_page + 1))
        usage = (maps_page << 8) | (len(maps) - 1)
        pages[next_page] = definition_page(columns, len(rows), usage, usage)
        pages[next_page + 1] = rows_page(0x01, next_page, [encode_row(columns, r) for r in rows])
        next_page += 2
    maps.append(usage_map(catalog_page + 1))
    catalog_usage = (maps_page << 8) | (len(maps) - 1)
    catalog_rows = [[pg, 0, TABLE_TYPE, flags, name, None] for pg, name, flags in entries]
    pages[catalog_page] = definition_page(CATALOG_COLUMNS, len(catalog_rows), catalog_usage, catalog_usage)
    pages[catalog_page + 1] = rows_page(0x01, catalog_page,
                                        [encode_row(CATALOG_COLUMNS, r) for r in catalog_rows])
    pages[maps_page] = rows_page(0x01, 0, maps)
    with open(path, "wb") as f:
        f.write(header_page())
        for number in range(1, next_page):
            f.write(pages.get(number, bytes(PAGE)))
