// Manifold's Boolean on the worker's input, as one process: reads ops.txt (the operation code,
// then both operands as triangle counts and nine coordinates per triangle), writes the result's
// triangles to res.txt in the same text and prints its triangle count and volume.
import { readFileSync, writeFileSync } from 'node:fs';
import Module from 'manifold-3d';

const [opsPath, resPath] = process.argv.slice(2);
const numbers = readFileSync(opsPath, 'utf8').trim().split(/\s+/).map(Number);
let at = 0;
const operation = numbers[at++];

const wasm = await Module();
wasm.setup();
const { Manifold, Mesh } = wasm;

// One operand: corners with equal coordinates become one vertex.
function readOperand() {
  const count = numbers[at++];
  const index = new Map();
  const vertices = [];
  const triangles = new Uint32Array(count * 3);
  for (let t = 0; t < count * 3; ++t) {
    const x = numbers[at++], y = numbers[at++], z = numbers[at++];
    const key = `${x} ${y} ${z}`;
    let v = index.get(key);
    if (v === undefined) {
      v = vertices.length / 3;
      index.set(key, v);
      vertices.push(x, y, z);
    }
    triangles[t] = v;
  }
  return new Manifold(new Mesh({ numProp: 3, vertProperties: new Float32Array(vertices), triVerts: triangles }));
}

const a = readOperand();
const b = readOperand();
const result = operation === 1 ? a.add(b) : operation === 2 ? a.intersect(b) : a.subtract(b);
const mesh = result.getMesh();
const lines = [String(mesh.numTri)];
for (let t = 0; t < mesh.numTri; ++t) {
  for (let c = 0; c < 3; ++c) {
    const v = mesh.triVerts[t * 3 + c] * mesh.numProp;
    lines.push(`${mesh.vertProperties[v]} ${mesh.vertProperties[v + 1]} ${mesh.vertProperties[v + 2]}`);
  }
}
writeFileSync(resPath, lines.join('\n') + '\n');
console.log(`${mesh.numTri} ${result.volume()}`);
