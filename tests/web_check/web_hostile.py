#!/usr/bin/env python3
"""The web panels' pages with hostile data: each expected class of the web
golden cases is assembled (HtmlRuns) once for each fill of the run-time
texts the page writes: "v", each kind of quote, markup, "&", a script end,
a script address, a percent-encoded quote, a CSS break-out, a very long
text and a non-ASCII text. Each page must

- parse as HTML5 without an error but the missing doctype, into the same
  elements, with the same attributes and the same style declarations, as
  its "v" page (no element or attribute that no template wrote);
- hold event attributes that compile and script elements that parse;
- run in chromium-headless-shell (many pages in one start, each in a frame)
  with no call of the fills' script (qnPwned), no uncaught error and no
  element added once the page is loaded, while judge.js runs what the
  page's scripts define and each javascript: link of the page is followed;
  the Close button's address (sCallerURL) is never a script.

usage: web_hostile.py JAVA HTMLRUNS_CLASSES OUT_DIR CASES_DIR [CASES_DIR...]"""
import concurrent.futures
import json
import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import web_check  # noqa: E402

FILLS = [
    "v",
    "');qnPwned();//",
    "\");qnPwned();//",
    "`;qnPwned();//",
    "\"><script>qnPwned()</script>",
    "'><img src=x onerror=qnPwned()>",
    "</script><script>qnPwned()</script>",
    "a & b < c > d &amp; &lt;",
    "javascript:qnPwned()",
    "%27);qnPwned();//",
    "x';}*{color:red}b{x:'\\';color:red;\n",
    "Long " + "text with 'quotes' and \"doubles\" <and> &amps; " * 120,
    "Zoë Ünïcødé € ½ \u2028 \u2029 漢字",
]

# Given to each framed page before its own scripts: the fills' script
# counts its calls, errors are kept, and once the page is loaded every
# element added to it is noted.
PRELUDE = """<script>
var qnHostile = [];
function qnPwned() { qnHostile.push('a script of the data ran'); }
window.onerror = function (m) { qnHostile.push('uncaught: ' + m); return true; };
window.alert = function () {};
window.addEventListener('DOMContentLoaded', function () {
  window.qnObserver = new MutationObserver(function (records) {
    records.forEach(function (r) {
      r.addedNodes.forEach(function (n) {
        if (n.nodeType === 1) qnHostile.push('an element was added: <' + n.tagName.toLowerCase() + '>');
      });
    });
  });
  window.qnObserver.observe(document.documentElement, { childList: true, subtree: true });
});
</script>"""

# Appended after judge.js: on load, each javascript: link is followed as the
# browser would (its address decoded, its script run) and the Close
# button's address is looked at; the findings join the verdicts.
AFTER = """<script>
window.addEventListener('load', function () {
  var pre = document.getElementById('qn-verdicts');
  window.opener = { QNPARAMETERS: [] };
  for (var i = 0; i < 8; i++) window.opener.QNPARAMETERS.push({ value: '', focus: function () {} });
  window.close = function () {};
  Array.prototype.forEach.call(document.querySelectorAll('a[href]'), function (a) {
    var href = a.getAttribute('href');
    if (!/^\\s*javascript:/i.test(href)) return;
    var body;
    try { body = decodeURIComponent(href.replace(/^\\s*javascript:/i, '')); }
    catch (e) { body = href.replace(/^\\s*javascript:/i, ''); }
    try { new Function(body)(); } catch (e) { /* a page's own link may need a window */ }
  });
  if (window.qnObserver) window.qnObserver.disconnect();
  var lines = qnHostile.length ? qnHostile.map(function (h) { return 'FAIL ' + h; })
                               : ['ok no script of the data ran'];
  if (pre) pre.textContent += '\\n' + lines.join('\\n');
});
</script>"""

# Before judge.js (which points the Close button elsewhere): the address
# the page gives its Close button is never a script.
BEFORE = """<script>
(function () {
  var form = document.forms[0];
  if (form && form.sCallerURL && /^\\s*(javascript|data|vbscript):/i.test(form.sCallerURL.value))
    qnHostile.push('the Close button would run ' + form.sCallerURL.value);
})();
</script>"""

# Reads each frame's verdicts once every frame has loaded.
PARENT = """<!DOCTYPE html><html><body>%s<pre id="qn-all"></pre><script>
window.addEventListener('load', function () {
  var all = {};
  Array.prototype.forEach.call(document.querySelectorAll('iframe'), function (f) {
    var d = null;
    try { d = f.contentDocument; } catch (e) {}
    var pre = d && d.getElementById('qn-verdicts');
    all[f.getAttribute('data-key')] = pre ? pre.textContent : 'FAIL the page gave no verdicts';
  });
  document.getElementById('qn-all').textContent = JSON.stringify(all);
});
</script></body></html>"""

BATCH = 40


def shape(doc, tinycss2):
    """Each element's tag, attribute names and style declarations, in order."""
    out = []
    for el in doc.iter():
        if not isinstance(el.tag, str):
            continue
        style = ()
        if "style" in el.attrib:
            style = tuple(d.lower_name for d in tinycss2.parse_declaration_list(
                el.attrib["style"], skip_whitespace=True, skip_comments=True)
                if d.type == "declaration")
        out.append((el.tag, tuple(sorted(el.attrib)), style))
    return out


def main(argv):
    if len(argv) < 5:
        print(__doc__, file=sys.stderr)
        return 1
    java, classes, out_dir = argv[1:4]
    import html5lib
    import tinycss2
    node = shutil.which("node")
    chromium = shutil.which(web_check.CHROMIUM) or "/usr/lib/chromium/chromium-headless-shell"
    if node is None or not os.access(chromium, os.X_OK):
        print("web_hostile: node and chromium-headless-shell are needed", file=sys.stderr)
        return 1
    with open(os.path.join(web_check.HERE, "judge.js")) as f:
        judge_js = f.read()
    sources = []
    for cases_dir in argv[4:]:
        for case in sorted(os.listdir(cases_dir)):
            expected = os.path.join(cases_dir, case, "expected")
            if not os.path.isdir(expected):
                continue
            for name in sorted(os.listdir(expected)):
                path = os.path.join(expected, name)
                if name.endswith(".java") and "void webExecute(" in open(path, encoding="cp1252").read():
                    sources.append((f"{case}/{name}", path))

    def assemble(job):
        (where, path), k = job
        r = subprocess.run([java, "-cp", classes, "HtmlRuns", path, FILLS[k]],
                           capture_output=True)
        return where, k, r.returncode, r.stdout.decode("utf-8"), r.stderr.decode("utf-8", "replace")

    jobs = [(s, k) for s in sources for k in range(len(FILLS))]
    with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
        pages = list(pool.map(assemble, jobs))

    problems, shapes, handlers, scripts, framed = [], {}, [], [], []
    os.makedirs(out_dir, exist_ok=True)
    for where, k, status, page, err in pages:
        label = f"{where} with fill {k} {FILLS[k][:40]!r}"
        if status != 0:
            problems.append(f"{label}: HtmlRuns failed ({status}): {err.strip()[-300:]}")
            continue
        parser = html5lib.HTMLParser(strict=False, namespaceHTMLElements=False)
        doc = parser.parse(page)
        for pos, code, data in parser.errors:
            if code != "expected-doctype-but-got-start-tag":
                problems.append(f"{label}: HTML error {code} {data} at {pos}")
        s = shape(doc, tinycss2)
        if k == 0:
            shapes[where] = s
        elif where in shapes and s != shapes[where]:
            extra = [e for e in s if e not in shapes[where]][:3]
            problems.append(f"{label}: the page's elements differ from its \"v\" page: {extra}")
        for el in doc.iter():
            if isinstance(el.tag, str):
                handlers += [(label, v) for a, v in el.attrib.items() if a.lower().startswith("on")]
                if el.tag == "script" and "src" not in el.attrib:
                    scripts.append((label, el.text or ""))
        problems += [f"{label}: {p}" for p in web_check.check_styles(doc, tinycss2)]
        key = f"{where.replace('/', '_')[:-5]}.{k}"
        path = os.path.join(out_dir, key + ".html")
        at_head = page.find("<head>")
        test_page = (page[:at_head + 6] + PRELUDE + page[at_head + 6:]) if at_head >= 0 else PRELUDE + page
        judge = BEFORE + "<script>var QN_FOCUS = null;\n" + judge_js + "</script>" + AFTER
        at = test_page.rfind("</body>")
        test_page = test_page[:at] + judge + test_page[at:] if at >= 0 else test_page + judge
        with open(path, "w", encoding="utf-8") as f:
            f.write(test_page)
        stand_ins(doc, out_dir)
        framed.append((key, label, path))
    problems += compile_js(node, handlers, scripts)
    problems += run_frames(chromium, framed, out_dir)
    for p in problems:
        print(p, file=sys.stderr)
    print(f"web_hostile: {len(sources)} pages, {len(FILLS)} fills, {len(problems)} problems")
    return 1 if problems or not sources else 0


def stand_ins(doc, out_dir):
    """The scripts the page includes, as web_check stands them in: the menu
    scripts from menu_stand_in, any other an empty XML variable."""
    for el in doc.iter():
        src = el.attrib.get("src", "") if isinstance(el.tag, str) and el.tag == "script" else ""
        if not src or "/" in src or ":" in src or not src.endswith(".js"):
            continue
        path = os.path.join(out_dir, src)
        if os.path.exists(path):
            continue
        own = os.path.join(web_check.HERE, "menu_stand_in", src)
        if os.path.exists(own):
            shutil.copyfile(own, path)
        else:
            with open(path, "w") as f:
                f.write("var " + src[:-3] + "XML = '';\n")


def compile_js(node, handlers, scripts):
    """Event attributes as function bodies and script elements as scripts,
    in one node run."""
    code = ("const vm = require('vm'); const items = JSON.parse(require('fs').readFileSync(0, 'utf8'));\n"
            "for (const [label, kind, src] of items) { try {"
            " if (kind === 'h') new Function(src); else new vm.Script(src); }"
            " catch (e) { console.log(label + ': ' + kind + ' ' + e.message + ': ' + src.slice(0, 120)); } }")
    items = [[l, "h", s] for l, s in handlers] + [[l, "s", s] for l, s in scripts]
    r = subprocess.run([node, "-e", code], input=json.dumps(items), capture_output=True, text=True)
    return [l for l in r.stdout.splitlines() if l.strip()] + (
        [f"node failed: {r.stderr[-300:]}"] if r.returncode != 0 else [])


def run_frames(chromium, framed, out_dir):
    problems = []
    for start in range(0, len(framed), BATCH):
        batch = framed[start:start + BATCH]
        frames = "".join(
            f'<iframe data-key="{key}" src="{os.path.basename(path)}" width="300" height="100"></iframe>'
            for key, _, path in batch)
        parent = os.path.join(out_dir, f"batch{start // BATCH}.html")
        with open(parent, "w") as f:
            f.write(PARENT % frames)
        with tempfile.TemporaryDirectory() as profile:
            r = subprocess.run([chromium, "--no-sandbox", "--disable-gpu", "--no-first-run",
                                "--allow-file-access-from-files", "--user-data-dir=" + profile,
                                "--dump-dom", "file://" + os.path.abspath(parent)],
                               capture_output=True, text=True, timeout=300)
        import re
        m = re.search(r'<pre id="qn-all">(.*?)</pre>', r.stdout, re.S)
        if m is None or not m.group(1).strip():
            problems.append(f"chromium gave no verdicts for {parent} (status {r.returncode}): "
                            f"{r.stderr[-300:]}")
            continue
        verdicts = json.loads(web_check.html_unescape(m.group(1)))
        for key, label, _ in batch:
            for v in verdicts.get(key, "FAIL the page was not framed").splitlines():
                if v.strip() and not v.startswith("ok "):
                    problems.append(f"{label}: {v}")
    return problems


if __name__ == "__main__":
    sys.exit(main(sys.argv))
