"""Reading the question-bank text sources (data/banks/<edition>/bookNN.txt) for
the bank tools. Every question and example gets a stable id "<edition>/<file>:<line>",
the line of its "question" or "example" line."""

import os
import re

BANKS = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "banks"))
FIELD = re.compile(r"^([\w]+)\s*[：:]\s?(.*)$")


class Record:
    def __init__(self, ident, kind, example, header, section):
        self.id = ident
        self.kind = kind          # 填空, 选择 or 判断
        self.example = example    # a worked example (归类 0)
        self.header = header      # the whole "question …" line
        self.section = section    # "3.2 比多少"
        self.fields = {}          # name -> text, continuation lines joined by "\n"
        self.order = []           # field names in the order written


def read(path):
    """Every record of one source file, in order."""
    rel = os.path.relpath(os.path.abspath(path), BANKS)
    records, record, last, section = [], None, None, ""
    with open(path, encoding="utf-8") as f:
        for n, raw in enumerate(f, 1):
            t = raw.strip()
            if not t or t.startswith("//"):
                continue
            head = t.split(" ", 1)[0]
            if head in ("question", "example"):
                words = t.split()
                record = Record("%s:%d" % (rel, n), words[1] if len(words) > 1 else "", head == "example", t, section)
                records.append(record)
                last = None
                continue
            if head == "section":
                section = t[len("section "):].strip()
                record = None
                continue
            if head == "bank":
                record = None
                continue
            if record is None:
                continue
            if t.startswith("|"):
                if last is not None:
                    rest = t[1:]
                    record.fields[last] += "\n" + (rest[1:] if rest.startswith(" ") else rest)
                continue
            m = FIELD.match(t)
            if m:
                last = m.group(1)
                record.fields[last] = m.group(2)
                record.order.append(last)
    return records


def sources(args):
    """Source files named by arguments: files, or an edition folder (pep, sj, bsd) with book numbers."""
    if args and os.path.isdir(os.path.join(BANKS, args[0])):
        folder = os.path.join(BANKS, args[0])
        if len(args) == 1:
            return sorted(os.path.join(folder, f) for f in os.listdir(folder) if re.match(r"book\d\d\.txt$", f))
        return [os.path.join(folder, "book%02d.txt" % int(b)) for b in args[1:]]
    return list(args)


# How the program stores a typed answer (AnswerRules::NormalizeAnswer): each pair replaces
# up to 20 occurrences, in this order; a one-line answer is then trimmed.
_PAIRS = [(",", "，"), ("-", "－"), ("+", "＋"), ("=", "＝"), ("*", "×"), ("：", "∶"), ("/", "÷"), ("％", "%"),
          (">", "＞"), ("<", "＜")] + [(chr(0xFF11 + i), str(i + 1)) for i in range(9)] + [("０", "0"), ("。", ".")]


def typed(text):
    for find, repl in _PAIRS:
        text = text.replace(find, repl, 20)
    if "\n" not in text:
        text = text.strip()
    return text


def answer_of(kind, text):
    """A reader's answer as the program would store it for this kind of question."""
    t = text.strip()
    if kind == "选择":
        t = t.strip("()（）.．。 ").upper()
        return t[:1] if t[:1] in ("A", "B", "C", "D") and len(t) <= 1 else t
    if kind == "判断":
        if t in ("√", "✓", "✔", "对", "T", "t", "true", "正确", "Y", "y"):
            return "√"
        if t in ("×", "✗", "✘", "错", "x", "X", "F", "f", "false", "错误", "N", "n"):
            return "×"
        return t
    return typed(text.replace("\\n", "\n"))
