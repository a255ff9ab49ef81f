#!/usr/bin/env python3
"""Writes the seed corpora of the fuzz harnesses into fuzz/corpus/<name>/.

The frames are the processor's replies as kelvo-sim sends them (same envelope, same seeded
preset bodies); the files are a single preset file and a backup as the tool writes them, and a
topology database with the store's own tables. Run again after a format change:
    fuzz/make_seeds.py
"""
import os
import sqlite3
import subprocess
import tempfile

ROOT = os.path.dirname(os.path.abspath(__file__))
CORPUS = os.path.join(ROOT, "corpus")

PINRESET, PRESETGET, USBTEST, PRESETPUT = 8, 14, 16, 17
MEMEXPORT, MEMIMPORT, NAMELIST, GETADDR = 19, 20, 21, 33
SIGNOFF, QUIET, UPDSTART, UPDREADY, UPDBLOCK, UPDDONE = 224, 170, 238, 239, 240, 241
SEED_NAMES = ["Lobby", "Bar", "Hall A", "Hall B", "Stage", "Foyer", "Meeting", "Chapel",
              "Gym", "Office", "Studio", "Cafe", "Garden", "Pool", "Patio", "Night"]
BODY_SIZE = 287  # preset frame 301 = 11 header + slot + 287 body + checksum + terminator


def frame(code, payload=b""):
    length = 13 + len(payload)
    f = bytearray(b"\x01\x20\x03" + length.to_bytes(2, "big") + b"\x00\x02\x00\x00" +
                  code.to_bytes(2, "big") + payload + b"\x00\x40")
    cs = 0
    for i, b in enumerate(f):
        if i != len(f) - 2:
            cs ^= b
    f[-2] = cs
    return bytes(f)


def body(slot):
    b = bytearray((slot * 16 + i % 16) & 0xFF for i in range(BODY_SIZE))
    b[0:9] = SEED_NAMES[slot].encode().ljust(9, b" ")
    b[9], b[10], b[11], b[12] = ord("K"), slot, 0x5A, (~slot) & 0xFF
    return bytes(b)


def preset(code, slot):
    return frame(code, bytes([slot]) + body(slot))


def names_payload():
    return b"".join(body(s)[:13] for s in range(16))


def write(name, seed, data):
    folder = os.path.join(CORPUS, name)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, seed), "wb") as f:
        f.write(data)


def record(code_selector, body_bytes):
    return bytes([code_selector]) + len(body_bytes).to_bytes(2, "big") + body_bytes


def link_seeds():
    replies = {
        "usbtest": frame(USBTEST, b"\x00"),
        "pinreset": frame(PINRESET, b"\x00"),
        "names": frame(NAMELIST, names_payload()),
        "preset": preset(PRESETGET, 3),
        "presetput": frame(PRESETPUT, b"\x03"),
        "getaddr_signoff_quiet": frame(GETADDR) + frame(SIGNOFF) + frame(QUIET),
        "update": frame(UPDSTART) + frame(UPDREADY) + b"".join(
            frame(UPDBLOCK, bytes([k])) for k in range(4)) + frame(UPDDONE),
        "backup": b"".join(preset(MEMEXPORT, s) for s in range(16)),
        "restore": b"".join(frame(MEMIMPORT, bytes([s])) for s in range(16)),
        "garbage_then_test": b"\x55\xaa\x01\x01\x20\x03" + frame(USBTEST, b"\x00"),
    }
    for name, stream in replies.items():
        # Raw mode: whole reads, and reads of 8 bytes.
        write("link", "raw_" + name, b"\x00" + stream)
        write("link", "raw8_" + name, bytes([7 << 1]) + stream)
    # Fixed-up mode: records of [selector][length][frame bytes 5..end-2]; selector 255 keeps
    # the code the bytes carry.
    for name, stream in replies.items():
        out = b"\x01"
        at = 0
        while at < len(stream) and stream[at] == 0x01:
            length = int.from_bytes(stream[at + 3:at + 5], "big")
            out += record(255, stream[at + 5:at + length - 2])
            at += length
        if len(out) > 1:
            write("link", "fixed_" + name, out)


def firmware_seeds():
    write("firmware_image", "empty", b"")
    write("firmware_image", "small", bytes(range(256)) * 2)
    write("firmware_image", "one_block", b"\xa5" * 1024)
    write("firmware_image", "partial", bytes(i & 0xFF for i in range(2 * 1024 + 100)))


def preset_file_seeds():
    single = b"****MXR4067T****" + preset(PRESETGET, 5)
    backup = b"**MemoryMXR406**" + b"".join(preset(MEMEXPORT, s) for s in range(16))
    assert len(single) == 317 and len(backup) == 4832
    write("preset_files", "single", single)
    write("preset_files", "backup", backup)
    write("preset_files", "short", single[:100])


def module_info_seeds():
    texts = {
        "modinfo": "240101120000123-1-2-3-10-1-1@240101120000124-1-3-4-11-1-0@",
        "headinfo": "240101120000123-0-10-1-1@240101120000999-2-20-1-0@",
        "hex": "1A2b3C",
        "points": "12:40-80:40-80:95",
        "negative_points": "-12:-40--80:40",
    }
    for name, text in texts.items():
        write("module_info", name, text.encode())


def sql_statements():
    line_cols = ("[LineID] VARCHAR(16) DEFAULT NULL UNIQUE NOT NULL PRIMARY KEY,"
                 "[Linewidth] INTEGER DEFAULT 1 NULL,[LineColor] INTEGER DEFAULT 0 NULL,"
                 "[isDotPre] BOOLEAN DEFAULT false NULL,[isDotTail] bOOLEAN DEFAULT false NULL,"
                 "[LineNumOfHV7] INTEGER DEFAULT 1 NULL,[fromAppID] INTEGER DEFAULT 80  NULL,"
                 "[fModID] INTEGER  NULL,[fportindex] INTEGER DEFAULT 0 NULL,"
                 "[toAppID] INTEGER DEFAULT 0 NULL,[tModID] INTEGER DEFAULT 0 NULL,"
                 "[jportindex] INTEGER DEFAULT 1 NULL,[jportType] INTEGER DEFAULT 2 NULL,"
                 "[isShow] BOOLEAN DEFAULT true NULL,[linePters] TEXT DEFAULT NULL NULL )")
    mod_cols = ("[ModID] INTEGER DEFAULT 0 UNIQUE NOT NULL PRIMARY KEY,"
                "[modLx] INTEGER DEFAULT 0 NULL,[modLy] INTEGER DEFAULT 0 NULL,"
                "[modWidth] INTEGER DEFAULT 0 NULL,[modHeight] INTEGER DEFAULT 0 NULL,"
                "[appID] INTEGER DEFAULT 0 NULL,[deviceID] INTEGER DEFAULT 0 NULL,"
                "[lineNumOfHV7] INTEGER DEFAULT 0 NULL,[txtFlag] INTEGER DEFAULT 1 NULL,"
                "[deviceName] VARCHAR(20) DEFAULT NULL NULL,"
                "[labelTxt] nvARCHAR(20) DEFAULT NULL NULL,[DeviceInfo] TEXT DEFAULT NULL NULL,"
                "[headInfo] TEXT DEFAULT NULL NULL )")
    return [
        "CREATE TABLE  LineTable ( " + line_cols,
        "CREATE TABLE  DeviceModTable  ( " + mod_cols,
        "insert into DeviceModTable values(1,10,20,120,230,80,4660,0,1,'HVX','Hall',"
        "'240101120000123-1-2-3-10-1-1@','240101120000123-0-10-1-1@')",
        "insert into DeviceModTable values(2,300,20,120,230,80,4661,1,1,'Router','Bar','','')",
        "insert into LineTable values('240101120000123',1,255,0,0,1,80,1,3,80,2,4,10,1,"
        "'12:40-80:40-80:95')",
    ]


def store_seeds():
    with tempfile.TemporaryDirectory() as tmp:
        path = os.path.join(tmp, "iomLib")
        db = sqlite3.connect(path)
        db.execute("PRAGMA page_size=512")
        for sql in sql_statements():
            db.execute(sql)
        db.commit()
        db.close()
        plain = open(path, "rb").read()
        key = b"tavolinepr731".ljust(32, b"\0").hex()
        whole = len(plain) // 16 * 16
        enc = subprocess.run(["openssl", "enc", "-aes-256-ecb", "-nopad", "-K", key],
                             input=plain[:whole], capture_output=True, check=True).stdout
    write("encrypted_store", "plain_enciphered_here", b"\x01" + plain)
    write("encrypted_store", "plain_then_insert", b"\x05" + plain)
    write("encrypted_store", "enciphered", b"\x00" + enc + plain[whole:])
    write("encrypted_store", "with_junk_journal", b"\x03\x00\x20" + plain + bytes(range(32)))


if __name__ == "__main__":
    link_seeds()
    firmware_seeds()
    preset_file_seeds()
    module_info_seeds()
    store_seeds()
