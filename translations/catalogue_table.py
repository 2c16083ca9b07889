#!/usr/bin/env python3
"""Writes a Linguist catalogue (.ts) as a C++ table, for a program without Qt: each
finished message of context "rx" as its Chinese source and its English translation."""
import sys
import xml.etree.ElementTree as tree


def literal(text):
    # A UTF-16 literal: every character outside printable ASCII as \\u or \\U, so the
    # table's bytes never depend on the compiler's idea of the source's encoding.
    out = []
    for c in text:
        code = ord(c)
        if c in '"\\':
            out.append('\\' + c)
        elif 0x20 <= code < 0x7F:
            out.append(c)
        elif code <= 0xFFFF:
            out.append('\\u%04X' % code)
        else:
            out.append('\\U%08X' % code)
    return 'u"' + ''.join(out) + '"'


def main(ts_file, cpp_file):
    rows = []
    for context in tree.parse(ts_file).getroot().iter('context'):
        if context.findtext('name') != 'rx':
            continue
        for message in context.iter('message'):
            translation = message.find('translation')
            if translation is None or translation.get('type') in ('unfinished', 'vanished', 'obsolete'):
                continue
            rows.append('    {%s, %s},' % (literal(message.findtext('source')), literal(translation.text or '')))
    with open(cpp_file, 'w', encoding='ascii') as out:
        out.write('// Generated from %s by translations/catalogue_table.py: do not edit.\n'
                  '#include "texts/english_catalogue.h"\n\nnamespace rx::texts {\n\n'
                  'const std::vector<CatalogueEntry>& englishCatalogue() {\n'
                  '  static const std::vector<CatalogueEntry> entries = {\n%s\n  };\n'
                  '  return entries;\n}\n\n}  // namespace rx::texts\n' % (ts_file.split('/')[-1], '\n'.join(rows)))


if __name__ == '__main__':
    main(sys.argv[1], sys.argv[2])
