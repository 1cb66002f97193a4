#!/usr/bin/env python3
"""Writes the C++ of the schema bindings from the tables beside this script.

    write_bindings.py            writes, under each table's output folder (shared/statutory/edeclaration
                                 unless the table names another), generated/ (the value types, the
                                 sources that make their factories once, and element classes), and
                                 for the e-Declaration types tests/schemas/ (a
                                 test schema per version with an official file) and tests/generated/
                                 (the element tables' test binding)
    write_bindings.py --check    compares each table with its official or test file and exits 1 on
                                 any difference the table does not list as a deviation

The official files lie in ../shared/schemas beside the repository; lists that the tables leave to
them (names of tax offices, a whole list) are read from there when the script runs, so it fails when
they are missing. The build never runs this script: its output is committed.
"""

import argparse
import functools
import os
import shlex
import sys
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))
REPOSITORY = os.path.dirname(os.path.dirname(HERE))
SCHEMAS = os.path.normpath(os.path.join(REPOSITORY, "..", "shared", "schemas"))
TEST_NAMESPACE = "urn:kv:test:edeclaration"
# The tables, read in this order: later ones may use the types of earlier ones.
TABLES = ("edeclaration.table", "edtestdeclaration.table", "fa3.table", "farr.table", "jpkv7.table", "jpkfa.table")
BOUND_KINDS = {"integer": "Integer", "float": "Float", "date": "Date", "datetime": "DateTime"}
XS = "{http://www.w3.org/2001/XMLSchema}"

BUILT_INS = {
    "token": "Token", "string": "String", "normalizedString": "NormalizedString", "decimal": "Decimal",
    "integer": "Integer", "nonNegativeInteger": "NonNegativeInteger", "byte": "Byte", "date": "Date",
    "dateTime": "DateTime",
}
# The built-in class each XSD base is bound with.
XSD_BASES = {
    "token": "token", "string": "string", "normalizedString": "normalizedString", "decimal": "decimal",
    "int": "integer", "integer": "integer", "nonNegativeInteger": "nonNegativeInteger", "byte": "byte",
    "date": "date", "dateTime": "dateTime", "gYear": "gYear",
}
INT_FACETS = ("MinLength", "MaxLength", "WhiteSpace", "RangeMode", "TotalDigits", "FractionDigits")
TEXT_FACETS = ("Pattern", "Format")
BOUND_FACETS = ("MinValue", "MaxValue")
# The order of the facets in TEdFacets, which designated initializers keep.
FACET_ORDER = ("MinLength", "MaxLength", "Pattern", "WhiteSpace", "RangeMode", "MinValue", "MaxValue", "TotalDigits",
               "FractionDigits", "Format", "Enumeration")
WHITE_SPACE = {"preserve": 0, "replace": 1, "collapse": 2}


class TableError(Exception):
    pass


class Output:
    """A library the generator writes into: its folder (relative to the repository) and the prefix
    of its enumeration and comparison files; official: it also gets the comparison header and the
    test schemas of its versions."""

    def __init__(self, folder, prefix, official):
        self.folder, self.prefix, self.official = folder, prefix, official


DEFAULT_OUTPUT = Output("shared/statutory/edeclaration", "Ed", True)


class List:
    def __init__(self, name, kind, options, output=DEFAULT_OUTPUT):
        self.name, self.kind, self.output = name, kind, output
        self.xsd = options.get("xsd")
        self.items = []  # (value, label or None)


class Row:
    def __init__(self, code, cls, base, facets, xsd_name):
        self.code, self.cls, self.base, self.facets, self.xsd_name = code, cls, base, facets, xsd_name


class Namespace:
    def __init__(self, name, factory, xsd, unit):
        self.name, self.factory, self.xsd, self.unit = name, factory, xsd, unit
        self.rows = {}
        self.deviations = {}
        self.output = DEFAULT_OUTPUT


class Child:
    def __init__(self, words, unit):
        self.xml, self.member, self.kind, self.type = words[:4]
        self.unit = unit  # where a class it names is looked up: units may repeat class names
        options = dict(word.split("=", 1) for word in words[4:] if "=" in word)
        self.optional = "optional" in words[4:]
        self.omitted = "omitted" in words[4:]
        self.min = int(options.get("min", 0 if self.optional or self.kind in ("values", "list") else 1))
        self.max = options.get("max", "unbounded" if self.kind in ("values", "list") else "1")
        self.caption = options.get("caption")
        self.first_caption = options.get("first")
        self.fixed = []  # (attribute, type, value) on an element child
        self.preset = options.get("preset")  # the value a simple child starts with
        self.item = options.get("item")  # the one integer its value admits
        self.items = options.get("items")  # a list whose items its value admits




class ElementClass:
    def __init__(self, kind, name, xsd, unit, base=None):
        self.kind, self.name, self.xsd, self.unit, self.base = kind, name, xsd, unit, base
        self.children, self.choices = [], []


class Schema:
    def __init__(self, words, unit):
        self.name, self.document, self.xsd = words[1:4]
        self.factories, self.unit = words[4:], unit
        self.namespaces = []


class Model:
    def __init__(self):
        self.lists, self.namespaces, self.units, self.folders = {}, {}, [], {}
        self.elements, self.schemas = {}, []  # elements by (unit, class)
        self.element_deviations = {}  # (class, child): reason; the child's type is not compared
        self.outputs, self.includes = {}, {}  # by unit: its Output; the hand-written headers it includes
        self.output = DEFAULT_OUTPUT


def schema_path(relative):
    path = os.path.join(SCHEMAS, relative)
    if not os.path.isfile(path):
        raise TableError("the official file is missing: " + path)
    return path


@functools.lru_cache(maxsize=None)
def parsed(path):
    """The root of the official file, read once: the checks only read the trees."""
    return ET.parse(path).getroot()


def catalog_target(address):
    """The file the schemas folder's catalog maps an address to (the longest prefix wins)."""
    catalog = parsed(schema_path("catalog.xml"))
    best = None
    for entry in catalog:
        prefix = entry.get("uriStartString")
        if prefix and address.startswith(prefix) and (best is None or len(prefix) > len(best[0])):
            best = (prefix, entry.get("rewritePrefix"))
    if best is None:
        raise TableError("the catalog does not map " + address)
    return best[1] + address[len(best[0]):]


def simple_types(relative):
    """The named simple types of a file and of the files it includes."""
    path = schema_path(relative)
    root = parsed(path)
    types = {}
    for include in root.findall(XS + "include"):
        location = include.get("schemaLocation")
        if "://" in location:
            location = catalog_target(location)
        else:
            location = os.path.relpath(os.path.join(os.path.dirname(path), location), SCHEMAS)
        types.update(simple_types(location))
    for simple in root.findall(XS + "simpleType"):
        types[simple.get("name")] = simple
    return types


def official_items(reference):
    relative, type_name = reference.split(":")
    simple = simple_types(relative)[type_name]
    items = []
    for item in simple.iter(XS + "enumeration"):
        label = item.find(".//" + XS + "documentation")
        items.append((item.get("value"), label.text.strip() if label is not None else None))
    return items


@functools.lru_cache(maxsize=None)
def split_words(line):
    """The line's words as the shell splits them: the tests read the tables many times over, and
    splitting was most of the reading."""
    return tuple(shlex.split(line))


def read_table(path, model=None):
    model = model or Model()
    lists, namespaces, units = model.lists, model.namespaces, model.units
    current_list, current_ns, current_class = None, None, None
    with open(path, encoding="utf-8") as table:
        lines = table.readlines()
    for number, raw in enumerate(lines, 1):
        line = raw.split("#", 1)[0].rstrip() if not raw.lstrip().startswith("#") else ""
        if current_list is not None:
            if line.strip() == "end":
                current_list = None
            elif line.strip():
                if current_list.kind.endswith("-described"):
                    value, label, description = split_words(line)
                    current_list.items.append((value, (label, description)))
                elif current_list.kind == "labelled":
                    code, _, label = line.strip().partition(" ")
                    current_list.items.append((code, label or None))
                else:
                    current_list.items.extend((word, None) for word in line.split())
            continue
        if not line.strip():
            continue
        words = list(split_words(line))
        try:
            if words[0] == "list":
                options = dict(word.split("=", 1) for word in words[3:] if "=" in word and word != "=")
                made = List(words[1], words[2], options, model.output)
                lists[made.name] = made
                if "=" in words:
                    rest = words[words.index("=") + 1:]
                    removed, added, sign = set(), [], None
                    for word in rest[1:]:
                        if word in ("-", "+"):
                            sign = word
                        elif sign == "-":
                            removed.add(word)
                        else:
                            added.append((word, None))
                    made.items = [item for item in lists[rest[0]].items if item[0] not in removed] + added
                elif "from-xsd" in options:
                    made.items = [(value, None) for value, _ in official_items(options["from-xsd"])]
                else:
                    current_list = made
            elif words[0] == "output":
                model.output = Output(words[1], words[2], False)
            elif words[0] == "unit":
                units.append(words[1])
                model.folders[words[1]] = words[2] if len(words) > 2 else "generated"
                model.outputs[words[1]] = model.output
                model.includes[words[1]] = []
            elif words[0] == "include":
                model.includes[units[-1]].append(words[1])
            elif words[0] == "namespace":
                current_ns = Namespace(words[1], words[2], None if words[3] == "-" else words[3], units[-1])
                if len(words) > 5 and words[4] == "like":
                    current_ns.rows = dict(namespaces[words[5]].rows)
                    current_ns.deviations = dict(namespaces[words[5]].deviations)
                current_ns.output = model.outputs[units[-1]]
                namespaces[current_ns.name] = current_ns
            elif words[0] == "value":
                facets, xsd_name = {}, "T" + words[2][3:]
                for word in words[4:]:
                    key, value = word.split("=", 1)
                    if key == "xsd":
                        xsd_name = value
                    else:
                        facets[key] = value
                current_ns.rows[int(words[1])] = Row(int(words[1]), words[2], words[3], facets, xsd_name)
            elif words[0] == "drop":
                dropped = current_ns.rows.pop(int(words[1]))
                current_ns.deviations = {k: v for k, v in current_ns.deviations.items() if k[0] != dropped.cls}
            elif words[0] == "deviation-element":
                model.element_deviations[(words[1], words[2])] = " ".join(words[3:])
            elif words[0] == "deviation":
                namespaces[words[1]].deviations[(words[2], words[3])] = " ".join(words[4:])
            elif words[0] == "schema":
                model.schemas.append(Schema(words, units[-1]))
            elif words[0] == "xmlns":
                model.schemas[-1].namespaces.append(words[1])
            elif words[0] in ("element", "sequence", "document"):
                options = dict(word.split("=", 1) for word in words[2:] if "=" in word)
                current_class = ElementClass(words[0], words[1], options.get("xsd"), units[-1], options.get("base"))
                model.elements[(current_class.unit, current_class.name)] = current_class
            elif words[0] == "child":
                current_class.children.append(Child(words[1:], units[-1]))
            elif words[0] == "fixed":
                next(c for c in current_class.children if c.member == words[1]).fixed.append(tuple(words[2:5]))
            elif words[0] == "choice":
                current_class.choices.append(words[1:])
            else:
                raise TableError("unknown statement " + words[0])
        except (KeyError, IndexError, ValueError) as error:
            raise TableError("%s:%d: %s" % (path, number, error))
    for made in lists.values():
        if made.kind == "labelled":
            fill_labels(made)
    return model


def read_tables():
    model = Model()
    for name in TABLES:
        read_table(os.path.join(HERE, name), model)
    return model


def fill_labels(made):
    """Names the table leaves to the file are read from it; the others must agree with it."""
    official = dict(official_items(made.xsd))
    made.items = [(code, label if label is not None else official.get(code)) for code, label in made.items]


# Writing.

def cpp_text(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def cpp_facets(row, lists):
    parts = []
    for key, value in sorted(row.facets.items(), key=lambda item: FACET_ORDER.index(item[0])):
        if key in INT_FACETS:
            parts.append(".%s = %s" % (key, value))
        elif key in TEXT_FACETS:
            parts.append(".%s = %s" % (key, "R\"(" + value + ")\"" if "\\" in value else cpp_text(value)))
        elif key in BOUND_FACETS:
            kind, text = value.split(":", 1)
            parts.append(".%s = {Edeclaration::TEdBound::%s, %s}" % (key, BOUND_KINDS[kind], cpp_text(text)))
        elif key == "Enumeration":
            parts.append(".Enumeration = &%sEnumerations::%s" % (lists[value].output.prefix, value))
        else:
            raise TableError("unknown facet %s of %s" % (key, row.cls))
    return "{" + ", ".join(parts) + "}"


def base_of(row, ns):
    if "." in row.base:
        return "Edeclaration::TEdBase::Foreign", 0
    if row.base in BUILT_INS:
        return "Edeclaration::TEdBase::" + BUILT_INS[row.base], 0
    parent = next(r for r in ns.rows.values() if r.cls == row.base)
    built_in, _ = base_of(parent, ns)
    return built_in, parent.code


HEADER = "// Generated by scripts/bindings/write_bindings.py from its tables; do not edit.\n"


def unit_header(model, unit):
    return "%s/%s/%s.h" % (model.outputs[unit].folder, model.folders[unit], unit)


def write_unit(model, namespaces, lists):
    output = namespaces[0].output
    foreign = sorted({model.namespaces[row.base.split(".")[0]].unit for ns in namespaces for row in ns.rows.values()
                      if "." in row.base})
    out = [HEADER, "#pragma once\n\n"]
    out += ['#include "%s"\n' % unit_header(model, unit) for unit in foreign]
    out += ['#include "%s/generated/%sEnumerations.h"\n' % (output.folder, output.prefix),
            '#include "shared/statutory/edeclaration/values/EdValue.h"\n']
    for ns in namespaces:
        rows = sorted(ns.rows.values(), key=lambda r: r.code)
        out.append("\nnamespace %s {\n\nstruct TTag\n{\n    static constexpr Edeclaration::TEdRow Rows[] = {\n" % ns.name)
        for row in rows:
            built_in, base_code = base_of(row, ns)
            out.append("        {%d, %s, %d, %s},\n" % (row.code, built_in, base_code, cpp_facets(row, lists)))
        out.append("    };\n")
        if any("." in row.base for row in rows):
            out.append("    // The classes of other namespaces that rows derive from, by code.\n"
                       "    template <int Code> struct TForeign;\n")
        out.append("};\n\n")
        for row in rows:
            if "." in row.base:
                out.append("template <> struct TTag::TForeign<%d>\n{\n    using Type = %s;\n};\n"
                           % (row.code, row.base.replace(".", "::")))
        if any("." in row.base for row in rows):
            out.append("\n")
        for row in sorted(ns.rows.values(), key=lambda r: r.code):
            out.append("using %s = Edeclaration::TEdValue<TTag, %d>;\n" % (row.cls, row.code))
        out.append("using %s = Edeclaration::TEdValueFactory<TTag>;\n\n} // namespace %s\n" % (ns.factory, ns.name))
        out.append("\nextern template class Edeclaration::TEdValueFactory<%s::TTag>;\n" % ns.name)
    return "".join(out)


def write_unit_factories(model, namespaces):
    """The source that makes the value factories of one unit's namespaces, once for every user."""
    out = [HEADER, '#include "%s"\n\n' % unit_header(model, namespaces[0].unit)]
    out += ["template class Edeclaration::TEdValueFactory<%s::TTag>;\n" % ns.name for ns in namespaces]
    return "".join(out)


TREE_INCLUDES = ("tree/MultipliedXsdElement.h", "tree/XsdAttribute.h", "tree/XsdDocument.h",
                 "tree/XsdElementsList.h", "tree/XsdSequence.h", "tree/XsdStructure.h", "values/XsdValuesList.h")


# The framework's own codes of the built-in types a table may name as xs.<type>.
XS_CODES = {"string": "Xsd::XsdString", "integer": "Xsd::XsdInteger", "token": "Xsd::XsdToken", "decimal": "Xsd::XsdDecimal",
            "byte": "Xsd::XsdByte", "boolean": "Xsd::XsdBoolean",
            "date": "Xsd::XsdDate", "dateTime": "Xsd::XsdDateTime"}


def value_code(model, reference):
    """The type code of <namespace>.<Class> (or xs.<built-in type>), as C++."""
    ns, cls = reference.split(".")
    if ns == "xs":
        return XS_CODES[cls]
    next(row for row in model.namespaces[ns].rows.values() if row.cls == cls)  # fails for an unknown class
    return "%s::%s::TypeCode" % (ns, cls)


def cpp_child(model, child):
    """The member's C++ type and its initializer."""
    xml = cpp_text(child.xml)
    if child.kind == "element" and "." in child.type:
        # A view of the literal: its length known where it is written, not counted for every node.
        made = "Xsd::TXsdElement", "Add<Xsd::TXsdElement>(std::string_view(%s), %s)" % (xml, value_code(model, child.type))
    elif child.kind in ("element", "sequence"):
        model.elements[(child.unit, child.type)]  # fails for an unknown class
        made = child.type, "Add<%s>(%s)" % (child.type, xml)
    elif child.kind == "attribute":
        wrap = "Xsd::Optional" if child.optional else "Xsd::Mandatory"
        return "Xsd::TXsdAttribute", "%s(*AddAttribute(%s, %s))" % (wrap, xml, value_code(model, child.type))
    elif child.kind == "values":
        made = "Xsd::TXsdValuesList", "Add<Xsd::TXsdValuesList>(%s, %s)" % (xml, value_code(model, child.type))
    elif child.kind == "list":
        made = "Xsd::TXsdElementsListOf<%s>" % child.type, "Add<Xsd::TXsdElementsListOf<%s>>(%s)" % (child.type, xml)
    elif child.kind == "multiplied":
        cls = "Xsd::TMultipliedXsdElement<%s, %d, %s>" % (child.type, child.min, child.max)
        made = cls, "Add<%s>(%s)" % (cls, xml)
    else:
        raise TableError("unknown kind " + child.kind)
    return made if not child.optional or child.kind not in ("element", "sequence") else (made[0], "Xsd::Optional(%s)" % made[1])


def enum_items_code(model, child):
    """The element's list of allowed values, one table for every element made: a large file makes
    thousands of them."""
    items = model.lists[child.items]
    if items.kind == "integer":
        made = "Edeclaration::IntegerItems({%s})" % ", ".join(value for value, _ in items.items)
    else:
        made = "Edeclaration::TextItems({%s})" % ", ".join(cpp_text(value) for value, _ in items.items)
    return ("        static const Edeclaration::TEdItems %sItems = %s;\n        %s.Value->AddEnumItems(%sItems);\n"
            % (child.member, made, child.member, child.member))


def write_element_class(model, element):
    base = {"element": "Xsd::TXsdElement", "sequence": "Xsd::TXsdSequence", "document": "Xsd::TXsdDocument"}
    base = element.base or base[element.kind]
    if element.kind == "document":
        signature = "%s(std::string name, Xsd::TXsdStructure* structure)" % element.name
        start = "%s(std::move(name), structure)" % base
    else:
        signature = ("%s(Xsd::TXsdAtom* parent, std::string name, int typeCode = 0, "
                     "Xsd::TXsdStructure* structure = nullptr)" % element.name)
        start = "%s(parent, std::move(name), typeCode, structure)" % base
    members = [cpp_child(model, child) for child in element.children]
    out = ["\nclass %s : public %s\n{\npublic:\n    %s\n        : %s" % (element.name, base, signature, start)]
    out += [",\n          %s(%s)" % (child.member, init) for child, (_, init) in zip(element.children, members)]
    body = ["        %s.SetLabels(Xsd::XsdLabels<%s>());\n" % (c.member, cpp_text(c.caption)) for c in element.children if c.caption]
    body += ["        %s.SetLabels(Xsd::XsdLabels<%s, \"\">());\n" % (c.member, cpp_text(c.first_caption))
             for c in element.children if c.first_caption]
    body += ["        %s.Omitted = true;\n" % c.member for c in element.children if c.omitted]
    body += ["        Xsd::Mandatory(*%s.AddAttribute(%s, %s)).Value->SetText(%s);\n"
             % (c.member, cpp_text(name), value_code(model, kind), cpp_text(value))
             for c in element.children for name, kind, value in c.fixed]
    body += ["        %s.Value->AddEnumItem(%d);\n" % (c.member, int(c.item)) for c in element.children if c.item]
    body += [enum_items_code(model, c) for c in element.children if c.items]
    body += ["        %s.Value->SetText(%s);\n" % (c.member, cpp_text(c.preset)) for c in element.children if c.preset]
    body += ["        AddChoice({%s});\n" % ", ".join("&" + m for m in group) for group in element.choices]
    out.append("\n    {\n%s    }\n\n" % "".join(body))
    out += ["    %s& %s;\n" % (cpp, child.member) for child, (cpp, _) in zip(element.children, members)]
    out.append("};\n")
    return "".join(out)


def write_schema_class(model, schema):
    document = model.elements[(schema.unit, schema.document)]
    factories = "".join("        factory->AddFactory(std::make_unique<%s::%s>());\n" % (ns, model.namespaces[ns].factory)
                        for ns in schema.factories)
    lines = ", ".join(cpp_text(line) for line in schema.namespaces)
    return ("\nclass %s : public Xsd::TXsdStructure\n{\npublic:\n"
            "    std::unique_ptr<Xsd::TXsdValueFactory> CreateValueFactory() override\n    {\n"
            "        auto factory = std::make_unique<Xsd::TXsdValueFactory>();\n%s        return factory;\n    }\n"
            "    std::unique_ptr<Xsd::TXsdDocument> CreateDocument() override\n    {\n"
            "        auto document = std::make_unique<%s>(%s, this);\n"
            "        document->Namespaces = {%s};\n        return document;\n    }\n"
            "    %s& Document() { return static_cast<%s&>(*RootDocument); }\n};\n"
            % (schema.name, factories, document.name, cpp_text(document.xsd), lines, document.name, document.name))


def write_element_unit(model, unit):
    used = sorted({model.namespaces[ns].unit for schema in model.schemas if schema.unit == unit for ns in schema.factories})
    out = [HEADER, "#pragma once\n\n"]
    out += ['#include "%s"\n' % unit_header(model, name) for name in used]
    out += ['#include "%s"\n' % name for name in model.includes[unit]]
    out.append("\n")
    out += ['#include "shared/xmlschema/%s"\n' % name for name in TREE_INCLUDES]
    out.append("\n#include <memory>\n#include <string>\n\nnamespace %s {\n" % unit)
    out += [write_element_class(model, e) for e in model.elements.values() if e.unit == unit]
    out += [write_schema_class(model, schema) for schema in model.schemas if schema.unit == unit]
    out.append("\n} // namespace %s\n" % unit)
    return "".join(out)


def write_enumerations(lists, output):
    """The enumeration tables of one output's lists: the header's and the source's text."""
    name = output.prefix + "Enumerations"
    header = [HEADER, "#pragma once\n\n// The shared enumeration tables of the generated types.\n\n",
              '#include "shared/statutory/edeclaration/values/EdValue.h"\n\nnamespace %s {\n\n' % name]
    source = [HEADER, '#include "%s/generated/%s.h"\n\nnamespace %s {\n' % (output.folder, name, name)]
    for made in (made for made in lists.values() if made.output is output):
        header.append("const Edeclaration::TEdItems& %s();\n" % made.name)
        source.append("\nconst Edeclaration::TEdItems& %s()\n{\n" % made.name)
        if made.kind.endswith("-described"):
            integer = made.kind.startswith("integer")
            items = ",\n".join("        {%s, %s, %s}" % (v if integer else cpp_text(v), cpp_text(l), cpp_text(d))
                                for v, (l, d) in made.items)
            source.append("    static const Edeclaration::TEdItems items = Edeclaration::%s({\n%s,\n    });\n"
                          % ("DescribedIntegerItems" if integer else "DescribedTextItems", items))
        elif made.kind == "labelled":
            items = ",\n".join("        {%s, %s}" % (cpp_text(v), cpp_text(l)) for v, l in made.items)
            source.append("    static const Edeclaration::TEdItems items = Edeclaration::LabelledItems({\n%s,\n    });\n" % items)
        else:
            maker = "IntegerItems" if made.kind == "integer" else "TextItems"
            values = [v if made.kind == "integer" else cpp_text(v) for v, _ in made.items]
            lines = [", ".join(values[i:i + 12]) for i in range(0, len(values), 12)]
            source.append("    static const Edeclaration::TEdItems items = Edeclaration::%s({\n        %s,\n    });\n"
                          % (maker, ",\n        ".join(lines)))
        source.append("    return items;\n}\n")
    header.append("\n} // namespace %s\n" % name)
    source.append("\n} // namespace %s\n" % name)
    return "".join(header), "".join(source)


def write_official(namespaces, units):
    """What the comparison test needs: each version's file, type names by code and deviations."""
    out = [HEADER, "#pragma once\n\n// Each generated version against its official file, for the comparison test.\n\n"]
    out += ['#include "shared/statutory/edeclaration/generated/%s.h"\n' % unit for unit in units]
    out.append("\n#include <memory>\n#include <span>\n\nnamespace EdOfficial {\n\n"
               "struct TType\n{\n    int Code;\n    const char* Name;\n    const char* Class;\n};\n\n"
               "struct TDeviation\n{\n    const char* Class;\n    const char* Facet;\n};\n\n"
               "struct TVersion\n{\n    const char* Namespace;\n    const char* File;\n"
               "    std::unique_ptr<Xsd::TXsdValueFactory> (*Factory)();\n"
               "    std::span<const TType> Types;\n    std::span<const TDeviation> Deviations;\n};\n\n"
               "template <class T> std::unique_ptr<Xsd::TXsdValueFactory> Make()\n{\n    return std::make_unique<T>();\n}\n")
    versions = [ns for ns in namespaces.values() if ns.xsd is not None]
    for ns in versions:
        rows = sorted(ns.rows.values(), key=lambda r: r.code)
        out.append("\ninline constexpr TType %sTypes[] = {\n" % ns.name)
        out += ["    {%d, %s, %s},\n" % (row.code, cpp_text(row.xsd_name), cpp_text(row.cls)) for row in rows]
        out.append("};\n")
        if ns.deviations:
            out.append("// %s\n" % "; ".join(sorted(set(ns.deviations.values()))))
            out.append("inline constexpr TDeviation %sDeviations[] = {\n" % ns.name)
            out += ["    {%s, %s},\n" % (cpp_text(c), cpp_text(f)) for c, f in sorted(ns.deviations)]
            out.append("};\n")
    out.append("\ninline const TVersion Versions[] = {\n")
    for ns in versions:
        deviations = "%sDeviations" % ns.name if ns.deviations else "{}"
        out.append("    {%s, %s, &Make<%s::%s>, %sTypes, %s},\n"
                   % (cpp_text(ns.name), cpp_text(ns.xsd), ns.name, ns.factory, ns.name, deviations))
    out.append("};\n\n} // namespace EdOfficial\n")
    return "".join(out)


def official_address(relative):
    """The address a schema imports an official file by: the catalog's mapping read backwards."""
    catalog = parsed(schema_path("catalog.xml"))
    best = None
    for entry in catalog:
        target, prefix = entry.get("rewritePrefix"), entry.get("uriStartString")
        if target and prefix and prefix.startswith("http:") and relative.startswith(target):
            if best is None or len(target) > len(best[0]):
                best = (target, prefix)
    if best is None:
        raise TableError("the catalog maps no address to " + relative)
    return best[1] + relative[len(best[0]):]


def write_test_schema(ns):
    """A schema that imports the version's official file by its address and declares one optional
    element per bound type, named as the type."""
    target = parsed(schema_path(ns.xsd)).get("targetNamespace")
    rows = sorted(ns.rows.values(), key=lambda r: r.code)
    elements = "".join('        <xs:element name="%s" type="o:%s" minOccurs="0"/>\n' % (row.xsd_name, row.xsd_name)
                       for row in rows)
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            "<!-- Generated by scripts/bindings/write_bindings.py: the types of %s, one element each. -->\n"
            '<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema" xmlns:o="%s"\n'
            '           targetNamespace="%s" elementFormDefault="qualified">\n'
            '  <xs:import namespace="%s"\n             schemaLocation="%s"/>\n'
            '  <xs:element name="Values">\n    <xs:complexType>\n      <xs:sequence>\n%s'
            "      </xs:sequence>\n    </xs:complexType>\n  </xs:element>\n</xs:schema>\n"
            % (ns.name, target, TEST_NAMESPACE, target, official_address(ns.xsd), elements))


def generated_files(model):
    """Every file the script writes, by its path relative to the repository."""
    lists, namespaces = model.lists, model.namespaces
    units = [unit for unit in model.units if any(ns.unit == unit for ns in namespaces.values())]
    files = {}
    for output in {id(output): output for output in model.outputs.values()}.values():
        path = "%s/generated/%sEnumerations" % (output.folder, output.prefix)
        files[path + ".h"], files[path + ".cpp"] = write_enumerations(lists, output)
    official = [unit for unit in units if model.outputs[unit].official]
    official_namespaces = {name: ns for name, ns in namespaces.items() if ns.output.official}
    files[DEFAULT_OUTPUT.folder + "/generated/EdOfficialTypes.h"] = write_official(official_namespaces, official)
    for unit in model.units:
        if unit not in units:
            files[unit_header(model, unit)] = write_element_unit(model, unit)
    for ns in official_namespaces.values():
        if ns.xsd is not None:
            files["%s/tests/schemas/%s.xsd" % (DEFAULT_OUTPUT.folder, ns.name)] = write_test_schema(ns)
    for unit in units:
        members = [ns for ns in namespaces.values() if ns.unit == unit]
        files[unit_header(model, unit)] = write_unit(model, members, lists)
        files[unit_header(model, unit)[:-2] + ".cpp"] = write_unit_factories(model, members)
    return files


# Checking.

def official_facets(simple):
    """The facets and base of one simple type, as the table writes them."""
    facets, base = {}, None
    union = simple.find(XS + "union")
    restrictions = [simple.find(XS + "restriction")] if union is None else union.findall(".//" + XS + "restriction")
    patterns = []
    for restriction in restrictions:
        base = restriction.get("base").split(":")[1]
        for facet in restriction:
            name, value = facet.tag[len(XS):], facet.get("value")
            if name == "length":
                facets["MinLength"] = facets["MaxLength"] = value
            elif name in ("minLength", "maxLength", "totalDigits", "fractionDigits"):
                facets[name[0].upper() + name[1:]] = value
            elif name == "whiteSpace":
                facets["WhiteSpace"] = str(WHITE_SPACE[value])
            elif name == "pattern":
                patterns.append(value)
            elif name in ("minInclusive", "maxInclusive"):
                facets["MinValue" if name == "minInclusive" else "MaxValue"] = value
    if patterns:
        facets["Pattern"] = "^" + patterns[0] + "$" if len(patterns) == 1 else "^(" + "|".join(patterns) + ")$"
    if "MinValue" in facets or "MaxValue" in facets:
        facets["RangeMode"] = str((1 if "MinValue" in facets else 0) | (2 if "MaxValue" in facets else 0))
    return base, facets


def table_facets(row):
    facets = {}
    for key, value in row.facets.items():
        if key in BOUND_FACETS:
            kind, text = value.split(":", 1)
            facets[key] = text if kind != "float" else text.rstrip("0").rstrip(".") if "." in text else text
            if kind == "datetime":
                facets[key] = text + "Z"  # the file's bounds are in UTC, as the binding reads them
        elif key not in ("Enumeration", "Format"):
            facets[key] = value
    return facets


def check_namespace(ns, lists, model_namespaces):
    differences = []
    types = simple_types(ns.xsd)
    own = {simple.get("name") for simple in parsed(schema_path(ns.xsd)).findall(XS + "simpleType")}
    def differ(cls, facet, text):
        if (cls, facet) not in ns.deviations:
            differences.append("%s %s %s: %s" % (ns.name, cls, facet, text))
    expected = {row.xsd_name for row in ns.rows.values()}
    for name in own:
        if name not in expected and types[name].find(".//" + XS + "restriction") is not None:
            differ(name, "type", "in the file, not in the table")
    for row in ns.rows.values():
        if row.xsd_name == "-":
            continue  # a type the file declares inside an element; the element tables compare it
        simple = types.get(row.xsd_name)
        if simple is None:
            differ(row.cls, "type", "in the table, not in the file")
            continue
        base, official = official_facets(simple)
        table_base = row.base if row.base in BUILT_INS else "T" + row.base[3:]
        if "." in row.base:
            other, cls = row.base.split(".")
            table_base = next(r.xsd_name for r in model_namespaces[other].rows.values() if r.cls == cls)
        elif row.base not in BUILT_INS and ns.output is not DEFAULT_OUTPUT:
            table_base = next(r.xsd_name for r in ns.rows.values() if r.cls == row.base)
        if XSD_BASES.get(base, base) != table_base:
            differ(row.cls, "base", "%s in the file, %s in the table" % (base, row.base))
        mine = table_facets(row)
        for key in sorted(set(official) | set(mine)):
            if official.get(key) != mine.get(key):
                differ(row.cls, key, "%s in the file, %s in the table" % (official.get(key), mine.get(key)))
        values = [item.get("value") for item in simple.iter(XS + "enumeration")]
        if row.base not in BUILT_INS and not values:
            continue
        table = [v for v, _ in lists[row.facets["Enumeration"]].items] if "Enumeration" in row.facets else []
        if values != table:
            differ(row.cls, "Enumeration", "%d items in the file, %d in the table" % (len(values), len(table)))
    for key in ns.deviations:
        if key[0] not in {row.cls for row in ns.rows.values()} | set(types):
            differences.append("%s: the deviation of %s names no type" % (ns.name, key[0]))
    return differences


def local(name):
    return name.split(":")[-1] if name else None


def xsd_type(node):
    """The local name of an element's type: named, or the base its anonymous type extends."""
    if node.get("type"):
        return local(node.get("type"))
    extension = node.find(XS + "complexType/" + XS + "simpleContent/" + XS + "extension")
    if extension is None:
        extension = node.find(XS + "complexType/" + XS + "complexContent/" + XS + "extension")
    return local(extension.get("base")) if extension is not None else None


def xsd_particles(group, choices, alternative=False):
    """The children of a sequence or choice in order: elements and nested sequences, each marked when
    it is an alternative of a choice; choice groups are added to choices as lists of their
    alternatives' names."""
    particles = []
    for node in group:
        tag = node.tag[len(XS):]
        if tag == "element":
            particles.append(("element", node.get("name"), int(node.get("minOccurs", "1")),
                              node.get("maxOccurs", "1"), xsd_type(node), alternative))
        elif tag == "sequence":
            particles.append(("sequence", xsd_particles(node, choices), node.get("minOccurs") == "0", alternative))
        elif tag == "choice":
            alternatives = xsd_particles(node, choices, True)
            choices.append([p[1] if p[0] == "element" else "sequence" for p in alternatives])
            particles += alternatives
    return particles


def flattened(particles, optional=False):
    """Sequences that are no alternative of a choice stand for their members (optional ones when the
    sequence is), as the bindings create them: only a choice's alternatives keep their group."""
    out = []
    for particle in particles:
        if particle[0] == "sequence":
            inner, sequence_optional, alternative = particle[1:]
            if alternative:
                out.append(("sequence", flattened(inner)))
            else:
                out += flattened(inner, optional or sequence_optional)
        else:
            name, minimum, maximum, kind, alternative = particle[1:]
            out.append(("element", name, 0 if optional and not alternative else minimum, maximum, kind))
    return out


def xsd_content(complex_type):
    choices, particles, attributes = [], [], []
    for node in complex_type:
        tag = node.tag[len(XS):]
        if tag in ("sequence", "choice"):
            particles = xsd_particles([node], choices)
        elif tag == "attribute":
            attributes.append((node.get("name"), node.get("use", "optional"), local(node.get("type"))))
    return flattened(particles), attributes, sorted(choices)


def table_type(model, child):
    if "." in child.type:
        ns, cls = child.type.split(".")
        if ns == "xs":
            return cls
        name = next(row.xsd_name for row in model.namespaces[ns].rows.values() if row.cls == cls)
        return None if name == "-" else name
    xsd = model.elements[(child.unit, child.type)].xsd
    return None if xsd is None or "/" in xsd else xsd


def table_particles(model, element, choices):
    """As xsd_particles, from the table's classes; a child listed as a deviation has its type left out."""
    particles, attributes = [], []
    names = {}
    alternatives = {member for group in element.choices for member in group}
    for child in element.children:
        alternative = child.member in alternatives
        if child.kind == "attribute":
            attributes.append((child.xml, "optional" if child.optional else "required", table_type(model, child)))
        elif child.kind == "sequence":
            inner = table_particles(model, model.elements[(child.unit, child.type)], choices)[0]
            particles.append(("sequence", inner, child.optional, alternative))
            names[child.member] = "sequence"
        else:
            kind = table_type(model, child) if (element.name, child.xml) not in model.element_deviations else None
            particles.append(("element", child.xml, child.min, child.max, kind, alternative))
            names[child.member] = child.xml
    choices += [[names[member] for member in group] for group in element.choices]
    return particles, attributes


def table_content(model, element):
    choices = []
    particles, attributes = table_particles(model, element, choices)
    return flattened(particles), attributes, sorted(choices)


def complex_types(path):
    """The schema's named complex types and its top-level elements' types, by name."""
    root = parsed(path)
    types = {node.get("name"): node for node in root.findall(XS + "complexType")}
    types.update({node.get("name"): node.find(XS + "complexType") for node in root.findall(XS + "element")})
    return types


def nested_type(types, path):
    """The complex type of an element given by its path from a top-level element (a/b/c); None when
    the path leads nowhere."""
    names = path.split("/")
    node = types.get(names[0])
    for name in names[1:]:
        if node is None:
            return None
        found = next((e for e in node.iter(XS + "element") if e.get("name") == name), None)
        if found is None:
            return None
        node = found.find(XS + "complexType")
        if node is None and found.get("type"):
            node = types.get(local(found.get("type")))
    return node


def left_out_types(model, element, children):
    """The file's children with the types of the element's deviations left out, as the table's are."""
    def compared(child):
        if child[0] == "element" and (element.name, child[1]) in model.element_deviations:
            return child[:4] + (None,)
        return child if child[0] == "element" else ("sequence", [compared(inner) for inner in child[1]])
    return [compared(child) for child in children]


def check_elements(model):
    differences = []
    for schema in model.schemas:
        if schema.xsd == "-":
            continue  # no official file to compare with: the tests' golden files hold the tree
        path = os.path.join(REPOSITORY, schema.xsd)
        types = complex_types(path if os.path.isfile(path) else schema_path(schema.xsd))
        for element in model.elements.values():
            if element.unit != schema.unit or element.xsd is None:
                continue
            node = nested_type(types, element.xsd)
            if node is None:
                differences.append("%s: no type %s in %s" % (element.name, element.xsd, schema.xsd))
                continue
            official, mine = xsd_content(node), table_content(model, element)
            official = (left_out_types(model, element, official[0]),) + official[1:]
            for what, theirs, ours in zip(("children", "attributes", "choices"), official, mine):
                if theirs != ours:
                    differences.append("%s %s: %s in the file, %s in the table" % (element.name, what, theirs, ours))
    return differences


def check_lists(lists):
    differences = []
    for made in lists.values():
        if made.xsd is None:
            continue
        official = official_items(made.xsd)
        if made.kind == "labelled":
            if made.items != official:
                differences.append("list %s differs from %s" % (made.name, made.xsd))
        elif [v for v, _ in made.items] != [v for v, _ in official]:
            differences.append("list %s differs from %s" % (made.name, made.xsd))
    return differences


def check(model):
    """Every difference of the tables from the official and test files that no deviation lists."""
    differences = check_lists(model.lists) + check_elements(model)
    for ns in model.namespaces.values():
        if ns.xsd is not None:
            differences += check_namespace(ns, model.lists, model.namespaces)
    return differences


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="compare the tables with the official files")
    arguments = parser.parse_args()
    try:
        model = read_tables()
        if arguments.check:
            differences = check(model)
            for line in differences:
                print(line)
            return 1 if differences else 0
        for name, text in generated_files(model).items():
            os.makedirs(os.path.dirname(os.path.join(REPOSITORY, name)), exist_ok=True)
            with open(os.path.join(REPOSITORY, name), "w", encoding="utf-8", newline="\n") as out:
                out.write(text)
        return 0
    except TableError as error:
        print(error, file=sys.stderr)
        return 2


if __name__ == "__main__":
    sys.exit(main())
