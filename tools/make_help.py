#!/usr/bin/env python3
"""Packs the operating guide resources/help/guide.html, with the pictures its <img> tags name
(paths relative to the guide), into the MIME-HTML help document that sits beside the program.
Rerun with `python3 tools/make_help.py` from the repository root; the output is the same every
time (fixed boundary, no date). Tests pass another guide and output: make_help.py GUIDE OUT.
"""
import base64
import mimetypes
import re
import sys
from pathlib import Path
from urllib.parse import quote, unquote, urlsplit

root = Path(__file__).resolve().parent.parent
guide = Path(sys.argv[1]) if len(sys.argv) > 2 else root / "resources" / "help" / "guide.html"
out = Path(sys.argv[2]) if len(sys.argv) > 2 else root / "resources" / "禾川房屋出租操作说明.mht"
boundary = "----=_NextPart_roomlet_help_0001"
page_location = "file:///guide.html"


def base64_lines(data):
    return base64.encodebytes(data).decode("ascii").replace("\n", "\r\n")


def pictures(html):
    """The local files the page's <img> tags name, once each, in the order they appear."""
    seen = []
    for src in re.findall(r"""<img\b[^>]*?\bsrc\s*=\s*["']([^"']+)["']""", html, re.I):
        if urlsplit(src).scheme or src.startswith("/") or src in seen:
            continue  # an address of its own (data:, http:, cid:) is not a file of the guide
        seen.append(src)
    return seen


def picture_part(src):
    path = guide.parent / unquote(src)
    if not path.is_file():
        sys.exit(f"make_help.py: the guide shows {src}, but {path} does not exist")
    kind = mimetypes.guess_type(path.name)[0] or "application/octet-stream"
    # The location is the guide's own reference resolved against the page's address, so the
    # reader finds the part by the unchanged <img src>.
    location = "file:///" + quote(unquote(src))
    return (
        f"--{boundary}\r\n"
        f"Content-Type: {kind}\r\n"
        "Content-Transfer-Encoding: base64\r\n"
        f"Content-Location: {location}\r\n"
        "\r\n" + base64_lines(path.read_bytes()) + "\r\n"
    )


html = guide.read_bytes()
doc = (
    "From: <Saved by roomlet>\r\n"
    "Subject: =?utf-8?B?" + base64.b64encode("禾川房屋出租操作说明".encode()).decode() + "?=\r\n"
    "MIME-Version: 1.0\r\n"
    f'Content-Type: multipart/related; type="text/html"; boundary="{boundary}"\r\n'
    "\r\n"
    "This is a multi-part message in MIME format.\r\n"
    "\r\n"
    f"--{boundary}\r\n"
    'Content-Type: text/html; charset="utf-8"\r\n'
    "Content-Transfer-Encoding: base64\r\n"
    f"Content-Location: {page_location}\r\n"
    "\r\n"
    + base64_lines(html)
    + "\r\n"
    + "".join(picture_part(src) for src in pictures(html.decode("utf-8")))
    + f"--{boundary}--\r\n"
)
out.write_bytes(doc.encode("ascii"))
