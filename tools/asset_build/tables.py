"""Joins the configuration tables into the one enciphered file that the client reads."""

import base64
import ctypes
import ctypes.util
import json
import subprocess

from asset_build.outputs import Output, digest_of
from sources import SourceError

BUILT_IN_PATH = "Data/Config/20190709034022.bytes"
BLOCK = 16


def _read_json(path):
    try:
        return json.loads(path.read_bytes())
    except json.JSONDecodeError as error:
        raise SourceError(f"{path}:{error.lineno}: {error.msg}") from None
    except UnicodeDecodeError:
        raise SourceError(f"{path}: not UTF-8") from None


def _read_secrets(path):
    settings = _read_json(path)
    for name in ("aes_key", "aes_iv"):
        value = settings.get(name) if isinstance(settings, dict) else None
        if not isinstance(value, str) or len(value.encode()) != BLOCK:
            raise SourceError(f"{path}: '{name}' must be a text of {BLOCK} ASCII characters")
        yield value.encode()


def _encipher(data, key, vector):
    """AES-128-CBC, zero-padded. OpenSSL's command would show the key in the process list; its library does not."""
    crypto = ctypes.CDLL(ctypes.util.find_library("crypto") or "libcrypto.so.3")
    crypto.EVP_CIPHER_CTX_new.restype = crypto.EVP_aes_128_cbc.restype = ctypes.c_void_p
    context = ctypes.c_void_p(crypto.EVP_CIPHER_CTX_new())
    data += bytes(-len(data) % BLOCK)
    result = ctypes.create_string_buffer(len(data) + BLOCK)
    size = ctypes.c_int()
    crypto.EVP_EncryptInit_ex(context, ctypes.c_void_p(crypto.EVP_aes_128_cbc()), None, key, vector)
    crypto.EVP_EncryptUpdate(context, result, ctypes.byref(size), data, len(data))
    crypto.EVP_CIPHER_CTX_free(context)
    if size.value != len(data):
        raise SourceError(f"{BUILT_IN_PATH}: OpenSSL could not encipher the tables")
    return result.raw[: size.value]


def _check(folder, text, checker):
    """Refuses, naming the file, tables that the game's own checker finds it could not read."""
    result = subprocess.run([str(checker)], input=text.encode(), capture_output=True, check=False)
    if result.returncode == 0:
        return
    problem = result.stderr.decode(errors="replace").strip()
    # The checker names the table first, and a table is the file of that name.
    table = problem.split(",")[0].split(":")[0].removeprefix("no table ")
    source = folder / f"{table}.json"
    raise SourceError(f"{source if source.is_file() else folder}: {problem}")


def outputs(folder, settings, checker=None):
    tables = {path.stem: _read_json(path) for path in sorted(folder.glob("*.json"))}
    text = json.dumps(tables, ensure_ascii=False, separators=(",", ":"))
    if checker:
        _check(folder, text, checker)
    data = base64.b64encode(_encipher(text.encode(), *_read_secrets(settings)))
    return [Output(BUILT_IN_PATH, str(folder), digest_of(data), lambda: data)]
