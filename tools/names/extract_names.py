#!/usr/bin/python3
"""Writes names.txt, the names data the build turns into the wizard's database.

Run once by hand with Debian's python3-fake-factory installed (/usr/bin/python3
tools/names/extract_names.py); the result is committed, so the build needs nothing but Qt.
The name lists come from that package's per-language person providers (Expat licence, see
NOTICE); the gender is the list a first name stands in, the origin the list's language. The
meanings are ours (meanings.txt): a first name without one is left out.
"""
import importlib
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))

# Provider modules by the origin shown to the writer; languages with several lists share one origin.
ORIGINS = {
    "Croatian": ["hr_HR"],
    "Czech": ["cs_CZ"],
    "Danish": ["dk_DK"],
    "Dutch": ["nl_NL"],
    "English": ["en_US", "en_GB"],
    "Finnish": ["fi_FI"],
    "French": ["fr_FR"],
    "German": ["de_DE"],
    "Hungarian": ["hu_HU"],
    "Italian": ["it_IT"],
    "Norwegian": ["no_NO"],
    "Polish": ["pl_PL"],
    "Portuguese": ["pt_PT"],
    "Romanian": ["ro_RO"],
    "Spanish": ["es_ES"],
    "Swedish": ["sv_SE"],
    "Turkish": ["tr_TR"],
}


def clean(name):
    name = name.strip()
    if not name or "\t" in name or "\n" in name or " " in name:
        return None
    return name


def meanings():
    out = {}
    with open(os.path.join(HERE, "meanings.txt"), encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            name, meaning = line.split("\t")
            out[name] = meaning
    return out


def main():
    meaning = meanings()
    firsts, lasts = [], []
    for origin, modules in sorted(ORIGINS.items()):
        seen_first, seen_last = set(), set()
        for module in modules:
            provider = importlib.import_module("faker.providers.person." + module).Provider
            for gender, attr in (("M", "first_names_male"), ("F", "first_names_female")):
                for raw in getattr(provider, attr, ()):
                    name = clean(raw)
                    if name and name in meaning and (name, gender) not in seen_first:
                        seen_first.add((name, gender))
                        firsts.append((name, gender, origin, meaning[name]))
            for raw in getattr(provider, "last_names", ()):
                name = clean(raw)
                if name and name not in seen_last and name != "Doe":
                    seen_last.add(name)
                    lasts.append((name, origin))
    out = os.path.join(HERE, "names.txt")
    with open(out, "w", encoding="utf-8", newline="\n") as f:
        f.write("# Names for the character name wizard. See NOTICE for the lists' source and licence.\n")
        f.write("# First name: name TAB gender (M or F) TAB origin TAB meaning. Last name: name TAB origin.\n")
        for r in sorted(firsts):
            f.write("\t".join(r) + "\n")
        for r in sorted(lasts):
            f.write("\t".join(r) + "\n")
    print(f"{len(firsts)} first names, {len(lasts)} last names", file=sys.stderr)


if __name__ == "__main__":
    main()
