#!/usr/bin/env python3
"""Lays a card on the simulated ID-card reader: writes the card's text record wz.txt (UTF-16
little-endian, every field padded with blanks to its width) and copies a photo to zp.bmp.

    python3 makecard.py FOLDER PHOTO.bmp [--name 张三] [--sex 1] [--nation 01] ...
"""
import argparse
import pathlib
import shutil

# (option, default, width) in the order of the record.
FIELDS = [
    ("name", "张三", 15),
    ("sex", "1", 1),
    ("nation", "01", 2),
    ("birthday", "19900101", 8),
    ("address", "云南省昆明市五华区翠湖南路1号", 35),
    ("id", "530102199001011234", 18),
    ("authority", "昆明市公安局五华分局", 15),
    ("valid_from", "20200101", 8),
    ("valid_until", "20400101", 8),
]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("folder", type=pathlib.Path)
    parser.add_argument("photo", type=pathlib.Path)
    for option, default, width in FIELDS:
        parser.add_argument("--" + option.replace("_", "-"), default=default, help=f"{width} characters")
    args = parser.parse_args()
    # Widths count UTF-16 units, as the reader writes them.
    record = b"".join(pad(getattr(args, option), width) for option, _, width in FIELDS)
    args.folder.mkdir(parents=True, exist_ok=True)
    (args.folder / "wz.txt").write_bytes(record + b"\0\0")
    shutil.copyfile(args.photo, args.folder / "zp.bmp")


def pad(text, width):
    units = text.encode("utf-16-le")[: width * 2]
    return units + " ".encode("utf-16-le") * (width - len(units) // 2)


if __name__ == "__main__":
    main()
